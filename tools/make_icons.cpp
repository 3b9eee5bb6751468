// Draws the program's icons with QPainter and writes them as .ico and .png files.
//
// Usage: make_icons <output-folder>
//
// Every shape, digits included, is a vector path in a 32-unit design space, so the output
// does not depend on installed fonts and is byte-for-byte identical on every machine.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qreal kDesign = 32.0;

using DrawFn = void (*)(QPainter&);

// Renders the 32-unit design at any pixel size; returns straight (non-premultiplied) ARGB.
QImage render(int size, DrawFn draw) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(size / kDesign, size / kDesign);
        draw(p);
    }
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    // Fixed 96 dpi so PNG metadata never depends on the machine.
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Drawings

void drawSpanner(QPainter& p) {
    // Built lying along the x axis, open jaw at +x, ring at -x; then turned 45 degrees so it
    // runs from lower-left to upper-right.
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(-10.0, -2.4, 20.0, 4.8), 1.0, 1.0);
    QPainterPath jawHead;
    jawHead.addEllipse(QPointF(9.0, 0.0), 6.4, 6.4);
    QPainterPath ringHead;
    ringHead.addEllipse(QPointF(-10.0, 0.0), 5.0, 5.0);

    // Nut slot, tilted slightly as on a real open-end spanner.
    QPainterPath slot;
    slot.addRect(QRectF(9.0, -2.5, 9.0, 5.0));
    slot.addEllipse(QPointF(9.0, 0.0), 2.5, 2.5);
    slot.setFillRule(Qt::WindingFill);
    QTransform tilt;
    tilt.translate(9.0, 0.0);
    tilt.rotate(-15.0);
    tilt.translate(-9.0, 0.0);
    slot = tilt.map(slot);

    QPainterPath ringHole;
    ringHole.addEllipse(QPointF(-10.0, 0.0), 2.1, 2.1);

    const QPainterPath body =
        shaft.united(jawHead).united(ringHead).subtracted(slot).subtracted(ringHole);

    p.save();
    p.translate(16.0, 16.0);
    p.rotate(-45.0);

    // Soft drop shadow towards lower-right so the light metal separates from a grey panel.
    p.save();
    p.translate(0.0, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(body);
    p.restore();

    QLinearGradient metal(QPointF(0.0, -6.0), QPointF(0.0, 6.0));
    metal.setColorAt(0.0, QColor(0xf6, 0xf6, 0xf6));
    metal.setColorAt(0.45, QColor(0xc4, 0xc6, 0xca));
    metal.setColorAt(1.0, QColor(0x7c, 0x80, 0x86));
    p.setBrush(metal);
    p.setPen(QPen(QColor(0x3a, 0x3c, 0x40), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(body);

    // Highlight along the top edge of the shaft.
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-5.0, -1.0), QPointF(3.5, -1.0));
    p.restore();
}

void drawHelp(QPainter& p) {
    QPainterPath bubble;
    bubble.addEllipse(QRectF(1.5, 2.0, 29.0, 22.0));
    QPainterPath tail;
    tail.moveTo(7.5, 19.0);
    tail.quadTo(7.5, 26.0, 3.0, 30.0);
    tail.quadTo(10.5, 28.5, 14.5, 23.0);
    tail.closeSubpath();
    bubble = bubble.united(tail);

    QLinearGradient fill(QPointF(0.0, 2.0), QPointF(0.0, 30.0));
    fill.setColorAt(0.0, QColor(0xf2, 0xf9, 0xff));
    fill.setColorAt(0.6, QColor(0xb4, 0xd8, 0xf6));
    fill.setColorAt(1.0, QColor(0x88, 0xbc, 0xec));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x2c, 0x64, 0xac), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bubble);

    // The letter "i": a dot and a serifed stem.
    const QColor ink(0x14, 0x3a, 0x8a);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(16.0, 7.0), 2.1, 2.1);
    QPainterPath stem;
    stem.moveTo(12.8, 10.5);
    stem.lineTo(17.9, 10.5);
    stem.lineTo(17.9, 18.5);
    stem.lineTo(19.6, 18.5);
    stem.lineTo(19.6, 20.5);
    stem.lineTo(12.4, 20.5);
    stem.lineTo(12.4, 18.5);
    stem.lineTo(14.1, 18.5);
    stem.lineTo(14.1, 12.4);
    stem.lineTo(12.8, 12.4);
    stem.closeSubpath();
    p.drawPath(stem);
}

void drawQuit(QPainter& p) {
    const QPointF centre(16.0, 16.0);
    // Outline edge lands on pixel boundaries at 32 px, so no stray half-covered pixels.
    const qreal radius = 13.5;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(centre + QPointF(0.6, 1.0), radius, radius);

    // Lit from the upper left.
    QRadialGradient face(QPointF(12.0, 10.0), 20.0, QPointF(11.0, 8.5));
    face.setColorAt(0.0, QColor(0xff, 0xe6, 0xee));
    face.setColorAt(0.45, QColor(0xf6, 0xa6, 0xbc));
    face.setColorAt(1.0, QColor(0xcc, 0x5c, 0x7c));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x98, 0x30, 0x4c), 1.0));
    p.drawEllipse(centre, radius, radius);

    // Glassy sheen on the upper half.
    QLinearGradient sheen(QPointF(0.0, 3.5), QPointF(0.0, 14.0));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 170));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(QRectF(7.0, 3.5, 18.0, 11.0));

    // Cross with a light rim below it so it looks pressed into the face.
    const QLineF a(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    const QLineF b(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    p.setPen(QPen(QColor(255, 255, 255, 120), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a.translated(0.0, 0.8));
    p.drawLine(b.translated(0.0, 0.8));
    p.setPen(QPen(QColor(0x9a, 0x0c, 0x1c), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a);
    p.drawLine(b);
}

// Digits sit on whole design units so their straight edges are crisp at 32 px.
QPainterPath digitOne() {
    QPainterPath d;
    d.moveTo(11.3, 12.0);
    d.lineTo(13.0, 12.0);
    d.lineTo(13.0, 23.0);
    d.lineTo(11.0, 23.0);
    d.lineTo(11.0, 15.0);
    d.lineTo(9.0, 16.4);
    d.lineTo(9.0, 14.2);
    d.closeSubpath();
    return d;
}

// Centre lines of the "5", to be stroked 2 units wide. The bowl is a separate stroke starting
// inside the stem: a mitred join there would throw a spike into the bowl.
QPainterPath digitFive() {
    QPainterPath d;
    d.moveTo(23.0, 13.0);
    d.lineTo(17.0, 13.0);
    d.lineTo(17.0, 18.4);
    d.moveTo(17.0, 18.0);
    d.cubicTo(17.8, 17.0, 18.8, 16.6, 19.7, 16.6);
    d.cubicTo(21.2, 16.6, 22.0, 17.8, 22.0, 19.3);
    d.cubicTo(22.0, 20.9, 21.0, 22.0, 19.4, 22.0);
    d.cubicTo(18.3, 22.0, 17.4, 21.7, 16.6, 21.1);
    return d;
}

void drawCalendar(QPainter& p) {
    const QRectF page(4.5, 4.5, 23.0, 25.0);
    QPainterPath sheet;
    sheet.addRoundedRect(page, 1.5, 1.5);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPath(sheet.translated(0.8, 1.0));

    QLinearGradient paper(page.topLeft(), page.bottomLeft());
    paper.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    paper.setColorAt(1.0, QColor(0xee, 0xee, 0xec));
    p.setBrush(paper);
    p.drawPath(sheet);

    // Binding strip across the top of the sheet.
    QPainterPath strip;
    strip.addRect(QRectF(page.left(), page.top(), page.width(), 5.5));
    strip = strip.intersected(sheet);
    QLinearGradient band(QPointF(0.0, 4.5), QPointF(0.0, 10.0));
    band.setColorAt(0.0, QColor(0x5c, 0x8e, 0xdc));
    band.setColorAt(1.0, QColor(0x2a, 0x5c, 0xb0));
    p.setBrush(band);
    p.drawPath(strip);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6a, 0x6a, 0x6a), 1.0));
    p.drawPath(sheet);

    // Two rings hanging over the binding.
    for (const qreal x : {10.0, 22.0}) {
        const QRectF ring(x - 1.1, 2.0, 2.2, 6.0);
        QLinearGradient steel(ring.topLeft(), ring.topRight());
        steel.setColorAt(0.0, QColor(0xe8, 0xe8, 0xe8));
        steel.setColorAt(1.0, QColor(0x70, 0x70, 0x74));
        p.setBrush(steel);
        p.setPen(QPen(QColor(0x40, 0x40, 0x44), 0.6));
        p.drawRoundedRect(ring, 1.1, 1.1);
    }

    const QColor red(0xa0, 0x14, 0x18);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(digitOne());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(red, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(digitFive());

    p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9.0, 25.5), QPointF(23.0, 25.5));
    p.drawLine(QPointF(9.0, 27.5), QPointF(19.0, 27.5));
}

// ---------------------------------------------------------------------------------------------
// ICO container

void putU8(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xff));
}

void putU16(QByteArray& b, quint32 v) {
    putU8(b, static_cast<int>(v));
    putU8(b, static_cast<int>(v >> 8));
}

void putU32(QByteArray& b, quint32 v) {
    putU16(b, v & 0xffff);
    putU16(b, v >> 16);
}

int rowBytes(int width, int bits) {
    return ((width * bits + 31) / 32) * 4;
}

constexpr int kOpaqueAlpha = 128;

// 1-bit mask, bottom-up; a set bit lets the background show through.
QByteArray andMask(const QImage& img) {
    const int stride = rowBytes(img.width(), 1);
    QByteArray mask(stride * img.height(), '\0');
    for (int row = 0; row < img.height(); ++row) {
        const int y = img.height() - 1 - row;
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) < kOpaqueAlpha) {
                mask[row * stride + x / 8] =
                    static_cast<char>(mask[row * stride + x / 8] | (0x80 >> (x % 8)));
            }
        }
    }
    return mask;
}

void putInfoHeader(QByteArray& b, int width, int height, int bits, quint32 imageBytes,
                   quint32 coloursUsed) {
    putU32(b, 40);
    putU32(b, static_cast<quint32>(width));
    putU32(b, static_cast<quint32>(height * 2));  // XOR bitmap plus AND mask
    putU16(b, 1);
    putU16(b, static_cast<quint32>(bits));
    putU32(b, 0);  // BI_RGB
    putU32(b, imageBytes);
    putU32(b, 0);
    putU32(b, 0);
    putU32(b, coloursUsed);
    putU32(b, 0);
}

struct IconImage {
    int width;
    int height;
    int bits;
    int paletteSize;
    QByteArray dib;
};

IconImage trueColourDib(const QImage& img) {
    const int w = img.width();
    const int h = img.height();
    const QByteArray mask = andMask(img);
    QByteArray pixels;
    pixels.reserve(w * h * 4);
    for (int row = 0; row < h; ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(h - 1 - row));
        for (int x = 0; x < w; ++x) {
            const QRgb c = qAlpha(line[x]) == 0 ? 0 : line[x];
            putU8(pixels, qBlue(c));
            putU8(pixels, qGreen(c));
            putU8(pixels, qRed(c));
            putU8(pixels, qAlpha(c));
        }
    }
    IconImage out{w, h, 32, 0, {}};
    putInfoHeader(out.dib, w, h, 32, static_cast<quint32>(pixels.size() + mask.size()), 0);
    out.dib.append(pixels);
    out.dib.append(mask);
    return out;
}

struct ColourCount {
    QRgb rgb;
    int count;
};

int channel(QRgb c, int ch) {
    return ch == 0 ? qRed(c) : (ch == 1 ? qGreen(c) : qBlue(c));
}

// Median cut over the opaque colours. Index 0 is kept black: transparent pixels must be black
// in the XOR bitmap so that the AND mask leaves the screen untouched.
std::vector<QRgb> medianCutPalette(const QImage& img, int maxColours) {
    std::vector<QRgb> seen;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) >= kOpaqueAlpha)
                seen.push_back(line[x] & 0xffffff);
        }
    }
    std::sort(seen.begin(), seen.end());
    std::vector<ColourCount> colours;
    for (const QRgb c : seen) {
        if (!colours.empty() && colours.back().rgb == c) {
            ++colours.back().count;
        } else {
            colours.push_back({c, 1});
        }
    }

    struct Box {
        size_t begin;
        size_t end;
    };
    std::vector<Box> boxes;
    if (!colours.empty())
        boxes.push_back({0, colours.size()});

    while (static_cast<int>(boxes.size()) < maxColours) {
        int best = -1;
        int bestRange = 0;
        int bestChannel = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 255;
                int hi = 0;
                for (size_t k = boxes[i].begin; k < boxes[i].end; ++k) {
                    lo = std::min(lo, channel(colours[k].rgb, ch));
                    hi = std::max(hi, channel(colours[k].rgb, ch));
                }
                if (hi - lo > bestRange) {
                    bestRange = hi - lo;
                    best = static_cast<int>(i);
                    bestChannel = ch;
                }
            }
        }
        if (best < 0)
            break;  // every box holds a single colour

        Box& box = boxes[static_cast<size_t>(best)];
        std::sort(colours.begin() + static_cast<long>(box.begin),
                  colours.begin() + static_cast<long>(box.end),
                  [bestChannel](const ColourCount& a, const ColourCount& b) {
                      const int ca = channel(a.rgb, bestChannel);
                      const int cb = channel(b.rgb, bestChannel);
                      return ca != cb ? ca < cb : a.rgb < b.rgb;
                  });
        long total = 0;
        for (size_t k = box.begin; k < box.end; ++k)
            total += colours[k].count;
        long acc = 0;
        size_t split = box.begin + 1;
        for (size_t k = box.begin; k < box.end; ++k) {
            acc += colours[k].count;
            if (acc * 2 >= total) {
                split = k + 1;
                break;
            }
        }
        split = std::clamp(split, box.begin + 1, box.end - 1);
        const Box upper{split, box.end};
        box.end = split;
        boxes.push_back(upper);
    }

    std::vector<QRgb> palette{qRgb(0, 0, 0)};
    for (const Box& box : boxes) {
        long r = 0, g = 0, b = 0, n = 0;
        for (size_t k = box.begin; k < box.end; ++k) {
            r += static_cast<long>(qRed(colours[k].rgb)) * colours[k].count;
            g += static_cast<long>(qGreen(colours[k].rgb)) * colours[k].count;
            b += static_cast<long>(qBlue(colours[k].rgb)) * colours[k].count;
            n += colours[k].count;
        }
        palette.push_back(qRgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                               static_cast<int>((b + n / 2) / n)));
    }
    return palette;
}

int nearestIndex(const std::vector<QRgb>& palette, QRgb c) {
    int best = 1;
    int bestDist = 1 << 30;
    for (size_t i = 1; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c);
        const int dg = qGreen(palette[i]) - qGreen(c);
        const int db = qBlue(palette[i]) - qBlue(c);
        const int dist = dr * dr + dg * dg + db * db;
        if (dist < bestDist) {
            bestDist = dist;
            best = static_cast<int>(i);
        }
    }
    return best;
}

IconImage paletteDib(const QImage& img) {
    const int w = img.width();
    const int h = img.height();
    const std::vector<QRgb> palette = medianCutPalette(img, 255);
    const QByteArray mask = andMask(img);
    const int stride = rowBytes(w, 8);
    QByteArray pixels(stride * h, '\0');
    for (int row = 0; row < h; ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(h - 1 - row));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) >= kOpaqueAlpha) {
                pixels[row * stride + x] = static_cast<char>(nearestIndex(palette, line[x]));
            }
        }
    }
    IconImage out{w, h, 8, 256, {}};
    putInfoHeader(out.dib, w, h, 8, static_cast<quint32>(pixels.size() + mask.size()), 256);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : 0;
        putU8(out.dib, qBlue(c));
        putU8(out.dib, qGreen(c));
        putU8(out.dib, qRed(c));
        putU8(out.dib, 0);
    }
    out.dib.append(pixels);
    out.dib.append(mask);
    return out;
}

bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeIco(const QString& path, const std::vector<IconImage>& images) {
    QByteArray ico;
    putU16(ico, 0);
    putU16(ico, 1);  // icon resource type
    putU16(ico, static_cast<quint32>(images.size()));
    quint32 offset = static_cast<quint32>(6 + 16 * images.size());
    for (const IconImage& im : images) {
        putU8(ico, im.width >= 256 ? 0 : im.width);
        putU8(ico, im.height >= 256 ? 0 : im.height);
        putU8(ico, im.paletteSize >= 256 ? 0 : im.paletteSize);
        putU8(ico, 0);
        putU16(ico, 1);
        putU16(ico, static_cast<quint32>(im.bits));
        putU32(ico, static_cast<quint32>(im.dib.size()));
        putU32(ico, offset);
        offset += static_cast<quint32>(im.dib.size());
    }
    for (const IconImage& im : images)
        ico.append(im.dib);
    return writeFile(path, ico);
}

// Toolbar icons carry a 256-colour image for old displays and a true-colour one with alpha.
bool writeToolbarIcon(const QString& path, DrawFn draw) {
    const QImage img = render(32, draw);
    return writeIco(path, {paletteDib(img), trueColourDib(img)});
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = writeToolbarIcon(out.filePath("settings.ico"), drawSpanner);
    ok = writeToolbarIcon(out.filePath("help.ico"), drawHelp) && ok;
    ok = writeToolbarIcon(out.filePath("quit.ico"), drawQuit) && ok;
    ok = writeIco(out.filePath("app.ico"), {trueColourDib(render(32, drawCalendar)),
                                            trueColourDib(render(16, drawCalendar))}) &&
         ok;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = out.filePath(QStringLiteral("app-%1.png").arg(size));
        if (!render(size, drawCalendar).save(name, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
