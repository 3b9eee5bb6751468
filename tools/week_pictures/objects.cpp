#include "tools/week_pictures/objects.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

#include "tools/week_pictures/palette.h"

namespace weekpictures {

namespace {

struct Shape {
    const char* drawing;
    double widthRatio;    // across, as a share of the height drawn
    int centimetres = 0;  // a ruler's scale
};

constexpr std::array kShapes{
    Shape{"poppy_seed", 0.8},
    Shape{"seed", 0.55},
    Shape{"lentil", 1.0},
    Shape{"blueberry", 1.0},
    Shape{"cherry", 0.95},
    Shape{"strawberry", 0.82},
    Shape{"plum", 0.86},
    Shape{"lemon", 0.7},
    Shape{"cucumber", 0.26},
    Shape{"banana", 0.42},
    Shape{"zucchini", 0.22},
    Shape{"brick", 0.48},
    Shape{"paper_sheet", 0.4},
    Shape{"bowling_pin", 0.32},
    Shape{"wallpaper_roll", 0.2},
    Shape{"ruler_30", 0.12, 30},
    Shape{"ruler_50", 0.09, 50},
    Shape{"cinder_block", 0.49},
    Shape{"sheet_a3", 297.0 / 420.0},
    Shape{"stool", 0.66},
    Shape{"water_bottle", 0.55},
};

const Shape* ShapeOf(const QString& drawing) {
    for (const Shape& s : kShapes) {
        if (drawing == QLatin1String(s.drawing)) {
            return &s;
        }
    }
    return nullptr;
}

QBrush Shaded(const QRectF& r, const QColor& light, const QColor& dark) {
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3,
                      std::max(r.width(), r.height()) * 0.85);
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    return g;
}

void Outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& edge) {
    p.setBrush(fill);
    p.setPen(QPen(edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Lit from the left: light at the left edge, the colour itself a little left of the middle,
// shade at the right.
QLinearGradient SideLit(const QRectF& r, const QColor& light, const QColor& body,
                        const QColor& shade) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, light);
    g.setColorAt(0.42, body);
    g.setColorAt(1.0, shade);
    return g;
}

QPainterPath Ellipse(const QRectF& r) {
    QPainterPath e;
    e.addEllipse(r);
    return e;
}

// A long rounded body, pointed a little at both ends (lemon, melon).
QPainterPath Spindle(const QRectF& r, qreal tip) {
    const qreal cx = r.center().x();
    QPainterPath path;
    path.moveTo(cx, r.top());
    path.cubicTo(cx + r.width() * tip, r.top(), r.right(), r.top() + r.height() * 0.2, r.right(),
                 r.center().y());
    path.cubicTo(r.right(), r.bottom() - r.height() * 0.2, cx + r.width() * tip, r.bottom(), cx,
                 r.bottom());
    path.cubicTo(cx - r.width() * tip, r.bottom(), r.left(), r.bottom() - r.height() * 0.2,
                 r.left(), r.center().y());
    path.cubicTo(r.left(), r.top() + r.height() * 0.2, cx - r.width() * tip, r.top(), cx, r.top());
    path.closeSubpath();
    return path;
}

void Leaf(QPainter& p, const QPointF& base, qreal length, qreal degrees, const QColor& fill) {
    const qreal a = degrees * std::numbers::pi / 180.0;
    const QPointF tip = base + QPointF(std::cos(a), -std::sin(a)) * length;
    const QPointF n = QPointF(-std::sin(a), -std::cos(a)) * (length * 0.28);
    QPainterPath path;
    path.moveTo(base);
    path.quadTo((base + tip) / 2.0 + n, tip);
    path.quadTo((base + tip) / 2.0 - n, base);
    Outlined(p, path, fill, fill.darker(140));
}

// A ruler standing on its zero end: centimetre ticks up its left edge where they stand far
// enough apart to be seen, longer every 5 and 10. The school ruler is wooden; the long one of
// drawing sets steel, so that the two do not read as one object.
void DrawRuler(QPainter& p, const QRectF& r, int centimetres) {
    const qreal w = r.width();
    const bool steel = centimetres > 30;
    const QLinearGradient g = steel ? SideLit(r, QColor(0xf2, 0xf4, 0xf6), QColor(0xc8, 0xce, 0xd4),
                                              QColor(0x9a, 0xa2, 0xaa))
                                    : SideLit(r, QColor(0xf0, 0xe4, 0xc8), QColor(0xe2, 0xd0, 0xa6),
                                              QColor(0xcc, 0xb8, 0x8e));
    QPainterPath s;
    s.addRoundedRect(r, w * 0.08, w * 0.08);
    Outlined(p, s, g, steel ? QColor(0x5e, 0x66, 0x6e) : QColor(0x8a, 0x78, 0x56));
    const qreal step = r.height() / centimetres;
    p.setPen(
        QPen(QColor(0x5a, 0x4e, 0x3a), std::max(0.5, step * 0.12), Qt::SolidLine, Qt::FlatCap));
    for (int cm = 1; cm < centimetres; ++cm) {
        if (cm % 5 != 0 && step < 3.0) {
            continue;
        }
        const qreal length = cm % 10 == 0 ? 0.5 : cm % 5 == 0 ? 0.34 : 0.2;
        const qreal y = r.bottom() - cm * step;
        p.drawLine(QPointF(r.left() + 0.5, y), QPointF(r.left() + w * length, y));
    }
}

void DrawShape(QPainter& p, const QString& d, const QRectF& r) {
    const QPointF c = r.center();
    const qreal w = r.width();
    const qreal h = r.height();
    const QColor green(0x6f, 0xa0, 0x4a);
    if (d == QLatin1String("poppy_seed")) {
        // Kidney-shaped, slate grey.
        QPainterPath s;
        s.moveTo(c.x() + w * 0.1, r.top());
        s.cubicTo(r.right() + w * 0.1, r.top(), r.right() + w * 0.1, r.bottom(), c.x(), r.bottom());
        s.cubicTo(r.left(), r.bottom(), r.left() + w * 0.1, c.y() + h * 0.1, c.x() - w * 0.05,
                  c.y());
        s.cubicTo(r.left(), c.y() - h * 0.1, r.left(), r.top(), c.x() + w * 0.1, r.top());
        Outlined(p, s, Shaded(r, QColor(0x8a, 0x95, 0xa6), QColor(0x44, 0x4e, 0x60)),
                 QColor(0x2e, 0x36, 0x44));
    } else if (d == QLatin1String("seed")) {
        QPainterPath s;
        s.moveTo(c.x(), r.top());
        s.cubicTo(r.right(), r.top() + h * 0.3, r.right(), r.bottom(), c.x(), r.bottom());
        s.cubicTo(r.left(), r.bottom(), r.left(), r.top() + h * 0.3, c.x(), r.top());
        Outlined(p, s, Shaded(r, QColor(0xfb, 0xf1, 0xd8), QColor(0xe2, 0xc9, 0x98)),
                 QColor(0xb0, 0x93, 0x5f));
    } else if (d == QLatin1String("lentil")) {
        // Face-on, as lentils lie on a plate: a plain brown lens, lit softly from the top left;
        // a ring on it made it read as a coin.
        Outlined(p, Ellipse(r), Shaded(r, QColor(0xcc, 0xae, 0x7e), QColor(0x92, 0x74, 0x48)),
                 QColor(0x6a, 0x50, 0x28));
    } else if (d == QLatin1String("blueberry")) {
        Outlined(p, Ellipse(r), Shaded(r, QColor(0x8e, 0x96, 0xb8), QColor(0x4a, 0x50, 0x78)),
                 QColor(0x34, 0x38, 0x58));
        p.setPen(QPen(QColor(0x34, 0x38, 0x58), std::max(0.8, w * 0.04)));
        const QPointF top = QPointF(c.x(), r.top() + h * 0.18);
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2.0 * std::numbers::pi / 5.0;
            p.drawLine(top, top + QPointF(std::cos(a), std::sin(a) * 0.5) * (w * 0.1));
        }
    } else if (d == QLatin1String("cherry")) {
        // The fruit alone, without its stalk: the length is the fruit's.
        Outlined(p, Ellipse(r), Shaded(r, QColor(0xd0, 0x7a, 0x7e), QColor(0x90, 0x4a, 0x52)),
                 QColor(0x6e, 0x32, 0x3a));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(QPointF(c.x() - w * 0.2, c.y() - h * 0.15), w * 0.1, h * 0.07);
    } else if (d == QLatin1String("strawberry")) {
        QPainterPath s;
        const qreal top = r.top() + h * 0.14;
        s.moveTo(c.x(), r.bottom());
        s.cubicTo(r.left() - w * 0.05, r.bottom() - h * 0.35, r.left(), top, c.x() - w * 0.2, top);
        s.lineTo(c.x() + w * 0.2, top);
        s.cubicTo(r.right(), top, r.right() + w * 0.05, r.bottom() - h * 0.35, c.x(), r.bottom());
        Outlined(p, s, Shaded(r, QColor(0xdc, 0x8e, 0x88), QColor(0xa8, 0x56, 0x58)),
                 QColor(0x7a, 0x3a, 0x3c));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xee, 0xdc, 0xa4));
        for (int row = 0; row < 4; ++row) {
            for (int i = -1; i <= 1; ++i) {
                const QPointF at(c.x() + i * w * 0.22 + (row % 2) * w * 0.1,
                                 top + h * (0.16 + row * 0.17));
                if (s.contains(at)) {
                    p.drawEllipse(at, std::max(0.6, w * 0.025), std::max(0.9, w * 0.04));
                }
            }
        }
        // The calyx stays inside the fruit's length.
        for (qreal a : {165.0, 120.0, 60.0, 15.0}) {
            Leaf(p, QPointF(c.x(), top + h * 0.01), w * 0.18, a, green);
        }
    } else if (d == QLatin1String("plum")) {
        Outlined(p, Ellipse(r), Shaded(r, QColor(0x9a, 0x7c, 0xa8), QColor(0x5a, 0x40, 0x6c)),
                 QColor(0x42, 0x2e, 0x52));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x42, 0x2e, 0x52, 150), 1.0));
        QPainterPath crease;
        crease.moveTo(c.x() + w * 0.05, r.top() + h * 0.08);
        crease.quadTo(c.x() + w * 0.2, c.y(), c.x() + w * 0.05, r.bottom() - h * 0.1);
        p.drawPath(crease);
    } else if (d == QLatin1String("lemon")) {
        Outlined(p, Spindle(r, 0.12), Shaded(r, QColor(0xf4, 0xea, 0xa8), QColor(0xd6, 0xc2, 0x70)),
                 QColor(0xa0, 0x8a, 0x3c));
    } else if (d == QLatin1String("cucumber")) {
        QPainterPath s;
        s.addRoundedRect(r, w / 2.0, w / 2.0);
        const QLinearGradient g = SideLit(r, QColor(0x8e, 0xae, 0x6e), QColor(0x62, 0x86, 0x4a),
                                          QColor(0x4a, 0x6a, 0x38));
        Outlined(p, s, g, QColor(0x34, 0x4c, 0x28));
        p.setPen(
            QPen(QColor(0xd8, 0xe8, 0xb0), std::max(0.8, w * 0.06), Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i < 7; ++i) {
            p.drawPoint(QPointF(c.x() + (i % 2 ? -w * 0.18 : w * 0.16), r.top() + h * i / 7.0));
        }
    } else if (d == QLatin1String("zucchini")) {
        // Club-shaped, a lighter green than the cucumber with pale stripes along it, a thick
        // woody stalk on top and the dried blossom scar below.
        QPainterPath s;
        const qreal top = r.top() + h * 0.07;
        s.moveTo(c.x() - w * 0.3, top);
        s.quadTo(c.x(), top - w * 0.25, c.x() + w * 0.3, top);
        s.cubicTo(r.right() - w * 0.05, r.top() + h * 0.45, r.right() + w * 0.02,
                  r.bottom() - w * 0.6, r.right(), r.bottom() - w * 0.5);
        s.quadTo(r.right(), r.bottom(), c.x(), r.bottom());
        s.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - w * 0.5);
        s.cubicTo(r.left() - w * 0.02, r.bottom() - w * 0.6, r.left() + w * 0.05,
                  r.top() + h * 0.45, c.x() - w * 0.3, top);
        const QLinearGradient g = SideLit(r, QColor(0xa4, 0xbe, 0x84), QColor(0x7e, 0x9e, 0x62),
                                          QColor(0x5c, 0x7c, 0x46));
        Outlined(p, s, g, QColor(0x3e, 0x58, 0x30));
        p.save();
        p.setClipPath(s);
        p.setPen(
            QPen(QColor(0xd4, 0xe2, 0xb8), std::max(0.7, w * 0.07), Qt::SolidLine, Qt::RoundCap));
        for (qreal k : {-0.24, 0.0, 0.24}) {
            p.drawLine(QPointF(c.x() + k * w, top + h * 0.06), QPointF(c.x() + k * w, r.bottom()));
        }
        p.restore();
        p.setPen(QPen(QColor(0x6b, 0x5a, 0x2c), 1.0));
        p.setBrush(QColor(0xb4, 0xa2, 0x5e));
        p.drawRect(QRectF(c.x() - w * 0.18, r.top() - h * 0.02, w * 0.36, h * 0.09));
        p.setBrush(QColor(0xc8, 0xa8, 0x4e));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(c.x(), r.bottom() - h * 0.02), w * 0.1, h * 0.012);
    } else if (d == QLatin1String("banana")) {
        QPainterPath s;
        s.moveTo(c.x() + w * 0.1, r.top());
        s.cubicTo(r.left() - w * 0.1, r.top() + h * 0.3, r.left() - w * 0.1, r.bottom() - h * 0.25,
                  r.right(), r.bottom());
        s.cubicTo(r.left() + w * 0.35, r.bottom() - h * 0.25, r.left() + w * 0.4, r.top() + h * 0.3,
                  c.x() + w * 0.28, r.top() + h * 0.02);
        s.closeSubpath();
        Outlined(p, s, Shaded(r, QColor(0xf4, 0xe6, 0xa6), QColor(0xdc, 0xc6, 0x76)),
                 QColor(0x9c, 0x84, 0x3a));
        p.setPen(QPen(QColor(0x5a, 0x46, 0x14), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(c.x() + w * 0.18, r.top() + 1.0));
    } else if (d == QLatin1String("brick")) {
        // A single brick stood on its end, the wide face to us, with its two rows of holes.
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0.0, QColor(0xc4, 0x8a, 0x74));
        g.setColorAt(1.0, QColor(0xa0, 0x6c, 0x5a));
        p.setPen(QPen(QColor(0x6e, 0x32, 0x22), 1.0));
        p.setBrush(g);
        p.drawRoundedRect(r, w * 0.04, w * 0.04);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7e, 0x3a, 0x28, 90));
        for (qreal k : {0.32, 0.68}) {
            for (int i = 1; i < 9; ++i) {
                p.drawEllipse(QPointF(r.left() + w * k, r.top() + h * i / 9.0), w * 0.05, w * 0.05);
            }
        }
    } else if (d == QLatin1String("paper_sheet")) {
        // A sheet of paper standing, turned away to the right so it stands narrow: the near
        // edge full height, the far edge a little shorter, lines of print running back, the top
        // corner at the far edge folded over.
        const qreal dip = h * 0.035;
        const qreal fold = w * 0.3;
        QPainterPath s;
        s.moveTo(r.topLeft());
        s.lineTo(r.right() - fold, r.top() + dip * (1.0 - fold / w));
        s.lineTo(r.right(), r.top() + dip + fold * 0.9);
        s.lineTo(r.right(), r.bottom() - dip);
        s.lineTo(r.bottomLeft());
        s.closeSubpath();
        const QLinearGradient g = SideLit(r, QColor(0xff, 0xff, 0xfd), QColor(0xf6, 0xf4, 0xee),
                                          QColor(0xdc, 0xd8, 0xce));
        Outlined(p, s, g, QColor(0x8a, 0x86, 0x80));
        p.setPen(QPen(QColor(0xb4, 0xb8, 0xc0), std::max(0.8, h * 0.008)));
        for (int i = 1; i < 12; ++i) {
            const qreal t = 0.1 + i * 0.066;
            const qreal y0 = r.top() + h * t;
            const qreal y1 = y0 + dip * (1.0 - 2.0 * t) * 0.8;
            p.drawLine(QPointF(r.left() + w * 0.14, y0), QPointF(r.right() - w * 0.14, y1));
        }
        QPainterPath flap;
        flap.moveTo(r.right() - fold, r.top() + dip * (1.0 - fold / w));
        flap.lineTo(r.right() - fold * 0.15, r.top() + dip + fold * 0.75);
        flap.lineTo(r.right(), r.top() + dip + fold * 0.9);
        flap.closeSubpath();
        Outlined(p, flap, QColor(0xe4, 0xe0, 0xd6), QColor(0x8a, 0x86, 0x80));
    } else if (d == QLatin1String("bowling_pin")) {
        // White, the widest part low, a slim neck with two red stripes, a round head.
        QPainterPath s;
        s.moveTo(c.x(), r.top());
        s.cubicTo(c.x() + w * 0.32, r.top(), c.x() + w * 0.34, r.top() + h * 0.16, c.x() + w * 0.2,
                  r.top() + h * 0.28);
        s.cubicTo(c.x() + w * 0.12, r.top() + h * 0.36, r.right(), r.top() + h * 0.5, r.right(),
                  r.top() + h * 0.7);
        s.cubicTo(r.right(), r.top() + h * 0.86, c.x() + w * 0.34, r.bottom(), c.x() + w * 0.26,
                  r.bottom());
        s.lineTo(c.x() - w * 0.26, r.bottom());
        s.cubicTo(c.x() - w * 0.34, r.bottom(), r.left(), r.top() + h * 0.86, r.left(),
                  r.top() + h * 0.7);
        s.cubicTo(r.left(), r.top() + h * 0.5, c.x() - w * 0.12, r.top() + h * 0.36,
                  c.x() - w * 0.2, r.top() + h * 0.28);
        s.cubicTo(c.x() - w * 0.34, r.top() + h * 0.16, c.x() - w * 0.32, r.top(), c.x(), r.top());
        const QLinearGradient g = SideLit(r, QColor(0xe2, 0xe0, 0xdc), QColor(0xff, 0xff, 0xfc),
                                          QColor(0xcc, 0xc8, 0xc2));
        Outlined(p, s, g, QColor(0x8a, 0x86, 0x80));
        p.save();
        p.setClipPath(s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc0, 0x3a, 0x3a));
        for (qreal y : {0.25, 0.31}) {
            p.drawRect(QRectF(r.left(), r.top() + h * y, w, h * 0.03));
        }
        p.restore();
    } else if (d == QLatin1String("cinder_block")) {
        // A wall block stood on its end, the face with its three voids to us.
        const QLinearGradient g = SideLit(r, QColor(0xc4, 0xc2, 0xbc), QColor(0xae, 0xac, 0xa6),
                                          QColor(0x94, 0x92, 0x8c));
        QPainterPath s;
        s.addRoundedRect(r, w * 0.03, w * 0.03);
        Outlined(p, s, g, QColor(0x5e, 0x5c, 0x58));
        const qreal rim = w * 0.16;
        const qreal gap = h * 0.06;
        const qreal voidHeight = (h - 2.0 * rim - 2.0 * gap) / 3.0;
        for (int i = 0; i < 3; ++i) {
            const QRectF hole(r.left() + rim, r.top() + rim + i * (voidHeight + gap), w - 2.0 * rim,
                              voidHeight);
            QPainterPath v;
            v.addRoundedRect(hole, w * 0.05, w * 0.05);
            Outlined(p, v, QColor(0x86, 0x84, 0x7e), QColor(0x6e, 0x6c, 0x68));
        }
    } else if (d == QLatin1String("sheet_a3")) {
        // A sheet of A3 standing upright, face on, at its own proportions, lines of print on it.
        const QLinearGradient g = SideLit(r, QColor(0xff, 0xff, 0xfd), QColor(0xf6, 0xf4, 0xee),
                                          QColor(0xe2, 0xde, 0xd4));
        QPainterPath s;
        s.addRect(r);
        Outlined(p, s, g, QColor(0x8a, 0x86, 0x80));
        p.setPen(
            QPen(QColor(0x8e, 0x96, 0xa0), std::max(1.0, h * 0.014), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(r.left() + w * 0.14, r.top() + h * 0.1),
                   QPointF(r.left() + w * 0.6, r.top() + h * 0.1));
        p.setPen(
            QPen(QColor(0xb4, 0xb8, 0xc0), std::max(0.8, h * 0.008), Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < 13; ++i) {
            const qreal y = r.top() + h * (0.2 + i * 0.055);
            const qreal end = i % 5 == 4 ? 0.55 : 0.86;
            p.drawLine(QPointF(r.left() + w * 0.14, y), QPointF(r.left() + w * end, y));
        }
    } else if (d == QLatin1String("stool")) {
        // A kitchen stool from the front: the seat, two legs and a stretcher.
        const QColor edge(0x6e, 0x54, 0x3a);
        const qreal seat = h * 0.07;
        const qreal leg = w * 0.11;
        p.setPen(QPen(edge, 1.0));
        p.setBrush(QColor(0xb8, 0x96, 0x6e));
        for (qreal x : {r.left() + w * 0.06, r.right() - w * 0.06 - leg}) {
            p.drawRect(QRectF(x, r.top() + seat, leg, h - seat));
        }
        p.setBrush(QColor(0xa8, 0x88, 0x62));
        p.drawRect(
            QRectF(r.left() + w * 0.06 + leg, r.top() + h * 0.68, w * 0.88 - 2.0 * leg, h * 0.045));
        QPainterPath top;
        top.addRoundedRect(QRectF(r.left(), r.top(), w, seat), seat * 0.4, seat * 0.4);
        Outlined(p, top,
                 SideLit(r, QColor(0xdc, 0xc2, 0x9a), QColor(0xc4, 0xa4, 0x7a),
                         QColor(0xa8, 0x88, 0x62)),
                 edge);
    } else if (d == QLatin1String("water_bottle")) {
        // A 19-litre bottle of water for a cooler: pale blue, a rib, a narrow neck, a cap.
        const QColor edge(0x5e, 0x7e, 0x96);
        const qreal shoulder = r.top() + h * 0.26;
        const qreal neckTop = r.top() + h * 0.05;
        const qreal neck = w * 0.13;
        QPainterPath s;
        s.moveTo(c.x() - neck, neckTop);
        s.lineTo(c.x() - neck, r.top() + h * 0.12);
        s.cubicTo(r.left(), r.top() + h * 0.14, r.left(), shoulder - h * 0.04, r.left(), shoulder);
        s.lineTo(r.left(), r.bottom() - w * 0.08);
        s.quadTo(r.left(), r.bottom(), r.left() + w * 0.08, r.bottom());
        s.lineTo(r.right() - w * 0.08, r.bottom());
        s.quadTo(r.right(), r.bottom(), r.right(), r.bottom() - w * 0.08);
        s.lineTo(r.right(), shoulder);
        s.cubicTo(r.right(), shoulder - h * 0.04, r.right(), r.top() + h * 0.14, c.x() + neck,
                  r.top() + h * 0.12);
        s.lineTo(c.x() + neck, neckTop);
        s.closeSubpath();
        Outlined(p, s,
                 SideLit(r, QColor(0xe0, 0xec, 0xf2), QColor(0xc4, 0xd8, 0xe4),
                         QColor(0xa6, 0xc0, 0xd0)),
                 edge);
        p.setPen(QPen(QColor(0x8c, 0xaa, 0xbe), std::max(1.0, h * 0.012)));
        p.drawLine(QPointF(r.left() + 1.0, r.top() + h * 0.62),
                   QPointF(r.right() - 1.0, r.top() + h * 0.62));
        QPainterPath cap;
        cap.addRoundedRect(QRectF(c.x() - neck * 1.25, r.top(), neck * 2.5, h * 0.055), 1.0, 1.0);
        Outlined(p, cap, QColor(0x7e, 0x98, 0xb0), edge);
    } else if (d == QLatin1String("wallpaper_roll")) {
        // A roll of wallpaper standing on its end: a pale patterned cylinder with a paper band.
        const qreal cap = w * 0.35;
        const QRectF body(r.left(), r.top() + cap / 2.0, w, h - cap);
        const QLinearGradient g = SideLit(r, QColor(0xd6, 0xcf, 0xbe), QColor(0xf6, 0xf2, 0xe6),
                                          QColor(0xc6, 0xbe, 0xac));
        QPainterPath s;
        s.moveTo(body.topLeft());
        s.lineTo(body.bottomLeft());
        s.arcTo(QRectF(r.left(), r.bottom() - cap, w, cap), 180.0, 180.0);
        s.lineTo(body.topRight());
        s.closeSubpath();
        Outlined(p, s, g, QColor(0x8a, 0x80, 0x6c));
        p.save();
        p.setClipPath(s);
        p.setPen(QPen(QColor(0xb4, 0xa0, 0xc0), std::max(0.8, w * 0.06)));
        for (int i = 1; i < 12; ++i) {
            const qreal y = body.top() + body.height() * i / 12.0;
            p.drawPoint(QPointF(c.x() + (i % 2 ? -w * 0.2 : w * 0.2), y));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6a, 0x8e, 0xa0));
        p.drawRect(QRectF(r.left(), c.y() - h * 0.06, w, h * 0.12));
        p.restore();
        Outlined(p, Ellipse(QRectF(r.left(), r.top(), w, cap)), QColor(0xe8, 0xe2, 0xd2),
                 QColor(0x8a, 0x80, 0x6c));
        p.setBrush(QColor(0xb8, 0xae, 0x98));
        p.drawEllipse(QPointF(c.x(), r.top() + cap / 2.0), w * 0.14, cap * 0.14);
    }
}

}  // namespace

bool CanDrawObject(const QString& drawing) {
    return ShapeOf(drawing) != nullptr;
}

QRectF ObjectBox(const QString& drawing, double lengthPx, const QRectF& room) {
    const Shape* shape = ShapeOf(drawing);
    const double height = lengthPx;
    const double width = height * (shape ? shape->widthRatio : 1.0);
    return {room.center().x() - width / 2.0, room.bottom() - height, width, height};
}

void DrawObject(QPainter& p, const QString& drawing, double lengthPx, const QRectF& room) {
    const QRectF box = ObjectBox(drawing, lengthPx, room);
    const Shape* shape = ShapeOf(drawing);
    // A soft shadow it stands on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 22));
    p.drawEllipse(QPointF(box.center().x(), box.bottom()), box.width() * 0.55 + 2.0, 2.5);
    if (shape && shape->centimetres > 0) {
        DrawRuler(p, box, shape->centimetres);
    } else {
        DrawShape(p, drawing, box);
    }
}

}  // namespace weekpictures
