#include "tools/week_pictures/objects.h"

#include "tools/week_pictures/palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace weekpictures {

namespace {

struct Shape {
    const char* drawing;
    double widthRatio;  // across, as a share of the long side
};

constexpr std::array kShapes{
    Shape{"seed", 0.55},         Shape{"lentil", 0.5},    Shape{"blueberry", 1.0},
    Shape{"raspberry", 0.92},    Shape{"cherry", 0.85},   Shape{"strawberry", 0.82},
    Shape{"fig", 0.8},           Shape{"plum", 0.86},     Shape{"lemon", 0.7},
    Shape{"cucumber", 0.26},     Shape{"carrot", 0.24},   Shape{"banana", 0.42},
    Shape{"eggplant", 0.4},      Shape{"zucchini", 0.24}, Shape{"pineapple", 0.44},
    Shape{"napa_cabbage", 0.42}, Shape{"melon", 0.44},    Shape{"watermelon", 0.55},
};

const Shape* shapeOf(const QString& drawing) {
    for (const Shape& s : kShapes) {
        if (drawing == QLatin1String(s.drawing)) {
            return &s;
        }
    }
    return nullptr;
}

QBrush shaded(const QRectF& r, const QColor& light, const QColor& dark) {
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3,
                      std::max(r.width(), r.height()) * 0.85);
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    return g;
}

void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& edge) {
    p.setBrush(fill);
    p.setPen(QPen(edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath ellipse(const QRectF& r) {
    QPainterPath e;
    e.addEllipse(r);
    return e;
}

// A long rounded body, pointed a little at both ends (lemon, melon).
QPainterPath spindle(const QRectF& r, qreal tip) {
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

void leaf(QPainter& p, const QPointF& base, qreal length, qreal degrees, const QColor& fill) {
    const qreal a = degrees * std::numbers::pi / 180.0;
    const QPointF tip = base + QPointF(std::cos(a), -std::sin(a)) * length;
    const QPointF n = QPointF(-std::sin(a), -std::cos(a)) * (length * 0.28);
    QPainterPath path;
    path.moveTo(base);
    path.quadTo((base + tip) / 2.0 + n, tip);
    path.quadTo((base + tip) / 2.0 - n, base);
    outlined(p, path, fill, fill.darker(140));
}

// Diagonal lines both ways across `box`, clipped to `body`: a pineapple's scales, a melon's net.
void crossHatch(QPainter& p, const QPainterPath& body, const QRectF& box, qreal slant, qreal step,
                const QColor& ink) {
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(ink, 0.8));
    for (qreal k = -slant; k < box.width() + slant; k += step) {
        p.drawLine(QPointF(box.left() + k, box.top()),
                   QPointF(box.left() + k - slant, box.bottom()));
        p.drawLine(QPointF(box.left() + k - slant, box.top()),
                   QPointF(box.left() + k, box.bottom()));
    }
    p.restore();
}

void drawShape(QPainter& p, const QString& d, const QRectF& r) {
    const QPointF c = r.center();
    const qreal w = r.width();
    const qreal h = r.height();
    const QColor green(0x6f, 0xa0, 0x4a);
    if (d == QLatin1String("seed")) {
        QPainterPath s;
        s.moveTo(c.x(), r.top());
        s.cubicTo(r.right(), r.top() + h * 0.3, r.right(), r.bottom(), c.x(), r.bottom());
        s.cubicTo(r.left(), r.bottom(), r.left(), r.top() + h * 0.3, c.x(), r.top());
        outlined(p, s, shaded(r, QColor(0xfb, 0xf1, 0xd8), QColor(0xe2, 0xc9, 0x98)),
                 QColor(0xb0, 0x93, 0x5f));
    } else if (d == QLatin1String("lentil")) {
        // Seen on edge: a lens, standing.
        outlined(p, spindle(r, 0.35), shaded(r, QColor(0xf2, 0xb0, 0x6a), QColor(0xc8, 0x78, 0x3c)),
                 QColor(0x9c, 0x5a, 0x2a));
    } else if (d == QLatin1String("blueberry")) {
        outlined(p, ellipse(r), shaded(r, QColor(0x7d, 0x86, 0xc0), QColor(0x3a, 0x3f, 0x74)),
                 QColor(0x2a, 0x2e, 0x55));
        p.setPen(QPen(QColor(0x2a, 0x2e, 0x55), std::max(0.8, w * 0.04)));
        const QPointF top = QPointF(c.x(), r.top() + h * 0.18);
        for (int i = 0; i < 5; ++i) {
            const qreal a = i * 2.0 * std::numbers::pi / 5.0;
            p.drawLine(top, top + QPointF(std::cos(a), std::sin(a) * 0.5) * (w * 0.1));
        }
    } else if (d == QLatin1String("raspberry")) {
        const qreal rd = w * 0.13;
        p.setPen(QPen(QColor(0x9a, 0x23, 0x3c), 0.8));
        for (int row = 0; row < 5; ++row) {
            const qreal y = r.top() + h * 0.2 + row * h * 0.16;
            const qreal span = w * (0.36 - std::abs(row - 1.6) * 0.04);
            for (int i = -2; i <= 2; ++i) {
                const QPointF at(c.x() + i * span / 2.0 + (row % 2) * rd * 0.5, y);
                p.setBrush(shaded(QRectF(at.x() - rd, at.y() - rd, 2 * rd, 2 * rd),
                                  QColor(0xf0, 0x6a, 0x86), QColor(0xbe, 0x2f, 0x4e)));
                p.drawEllipse(at, rd, rd);
            }
        }
        leaf(p, QPointF(c.x(), r.top() + h * 0.1), w * 0.3, 140.0, green);
        leaf(p, QPointF(c.x(), r.top() + h * 0.1), w * 0.3, 40.0, green);
    } else if (d == QLatin1String("cherry")) {
        const QRectF berry(r.left(), r.top() + h * 0.12, w, h * 0.88);
        p.setPen(
            QPen(QColor(0x6b, 0x7a, 0x3a), std::max(1.0, w * 0.05), Qt::SolidLine, Qt::RoundCap));
        QPainterPath stem;
        stem.moveTo(c.x(), berry.top() + 2.0);
        stem.quadTo(c.x() + w * 0.05, r.top() - h * 0.1, c.x() + w * 0.3, r.top() - h * 0.2);
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        outlined(p, ellipse(berry),
                 shaded(berry, QColor(0xe8, 0x4f, 0x5f), QColor(0x9c, 0x14, 0x2a)),
                 QColor(0x7a, 0x10, 0x22));
    } else if (d == QLatin1String("strawberry")) {
        QPainterPath s;
        const qreal top = r.top() + h * 0.14;
        s.moveTo(c.x(), r.bottom());
        s.cubicTo(r.left() - w * 0.05, r.bottom() - h * 0.35, r.left(), top, c.x() - w * 0.2, top);
        s.lineTo(c.x() + w * 0.2, top);
        s.cubicTo(r.right(), top, r.right() + w * 0.05, r.bottom() - h * 0.35, c.x(), r.bottom());
        outlined(p, s, shaded(r, QColor(0xf2, 0x5a, 0x5a), QColor(0xb8, 0x1e, 0x2c)),
                 QColor(0x8a, 0x16, 0x22));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf6, 0xd8, 0x6a));
        for (int row = 0; row < 4; ++row) {
            for (int i = -1; i <= 1; ++i) {
                const QPointF at(c.x() + i * w * 0.22 + (row % 2) * w * 0.1,
                                 top + h * (0.16 + row * 0.17));
                if (s.contains(at)) {
                    p.drawEllipse(at, std::max(0.6, w * 0.025), std::max(0.9, w * 0.04));
                }
            }
        }
        for (qreal a : {150.0, 110.0, 70.0, 30.0}) {
            leaf(p, QPointF(c.x(), top + h * 0.02), w * 0.32, a, green);
        }
    } else if (d == QLatin1String("fig")) {
        QPainterPath s;
        s.moveTo(c.x(), r.top());
        s.cubicTo(c.x() + w * 0.2, r.top() + h * 0.2, r.right(), r.top() + h * 0.4, r.right(),
                  r.top() + h * 0.68);
        s.cubicTo(r.right(), r.bottom(), r.left(), r.bottom(), r.left(), r.top() + h * 0.68);
        s.cubicTo(r.left(), r.top() + h * 0.4, c.x() - w * 0.2, r.top() + h * 0.2, c.x(), r.top());
        outlined(p, s, shaded(r, QColor(0xa9, 0x6e, 0xa8), QColor(0x5a, 0x2c, 0x5e)),
                 QColor(0x45, 0x20, 0x48));
    } else if (d == QLatin1String("plum")) {
        outlined(p, ellipse(r), shaded(r, QColor(0x8e, 0x6c, 0xc0), QColor(0x45, 0x2c, 0x78)),
                 QColor(0x33, 0x20, 0x5a));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x33, 0x20, 0x5a, 150), 1.0));
        QPainterPath crease;
        crease.moveTo(c.x() + w * 0.05, r.top() + h * 0.08);
        crease.quadTo(c.x() + w * 0.2, c.y(), c.x() + w * 0.05, r.bottom() - h * 0.1);
        p.drawPath(crease);
    } else if (d == QLatin1String("lemon")) {
        outlined(p, spindle(r, 0.12), shaded(r, QColor(0xfb, 0xee, 0x7c), QColor(0xe0, 0xb8, 0x22)),
                 QColor(0xb8, 0x92, 0x10));
    } else if (d == QLatin1String("cucumber") || d == QLatin1String("zucchini")) {
        const bool zucchini = d == QLatin1String("zucchini");
        QPainterPath s;
        s.addRoundedRect(r, w / 2.0, w / 2.0);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0.0, zucchini ? QColor(0x5f, 0x8f, 0x3e) : QColor(0x7c, 0xb0, 0x4e));
        g.setColorAt(0.45, zucchini ? QColor(0x3f, 0x6e, 0x2a) : QColor(0x4c, 0x84, 0x30));
        g.setColorAt(1.0, zucchini ? QColor(0x2b, 0x52, 0x1d) : QColor(0x35, 0x66, 0x22));
        outlined(p, s, g, QColor(0x24, 0x46, 0x18));
        p.setPen(QPen(zucchini ? QColor(0x9c, 0xc0, 0x78) : QColor(0xd8, 0xe8, 0xb0),
                      std::max(0.8, w * 0.06), Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i < 7; ++i) {
            const qreal y = r.top() + h * i / 7.0;
            const qreal x = c.x() + (i % 2 ? -w * 0.18 : w * 0.16);
            if (zucchini) {
                p.drawLine(QPointF(x, y - h * 0.05), QPointF(x, y + h * 0.05));
            } else {
                p.drawPoint(QPointF(x, y));
            }
        }
        if (zucchini) {
            p.setPen(QPen(QColor(0x6b, 0x5a, 0x2c), 1.0));
            p.setBrush(QColor(0x9c, 0x8a, 0x4e));
            p.drawRect(QRectF(c.x() - w * 0.15, r.top() - 2.0, w * 0.3, 4.0));
        }
    } else if (d == QLatin1String("carrot")) {
        const qreal root = r.top() + h * 0.18;
        for (qreal a : {120.0, 95.0, 70.0}) {
            leaf(p, QPointF(c.x(), root), h * 0.18, a, green);
        }
        QPainterPath s;
        s.moveTo(r.left(), root + w * 0.2);
        s.quadTo(r.left(), root, c.x(), root);
        s.quadTo(r.right(), root, r.right(), root + w * 0.2);
        s.cubicTo(r.right(), root + h * 0.4, c.x() + w * 0.1, r.bottom() - h * 0.05, c.x(),
                  r.bottom());
        s.cubicTo(c.x() - w * 0.1, r.bottom() - h * 0.05, r.left(), root + h * 0.4, r.left(),
                  root + w * 0.2);
        outlined(p, s, shaded(r, QColor(0xf8, 0xa2, 0x4a), QColor(0xdc, 0x6a, 0x1a)),
                 QColor(0xb0, 0x52, 0x12));
    } else if (d == QLatin1String("banana")) {
        QPainterPath s;
        s.moveTo(c.x() + w * 0.1, r.top());
        s.cubicTo(r.left() - w * 0.1, r.top() + h * 0.3, r.left() - w * 0.1, r.bottom() - h * 0.25,
                  r.right(), r.bottom());
        s.cubicTo(r.left() + w * 0.35, r.bottom() - h * 0.25, r.left() + w * 0.4, r.top() + h * 0.3,
                  c.x() + w * 0.28, r.top() + h * 0.02);
        s.closeSubpath();
        outlined(p, s, shaded(r, QColor(0xfb, 0xe5, 0x6e), QColor(0xe8, 0xbe, 0x2a)),
                 QColor(0xa8, 0x84, 0x16));
        p.setPen(QPen(QColor(0x5a, 0x46, 0x14), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(QPointF(c.x() + w * 0.18, r.top() + 1.0));
    } else if (d == QLatin1String("eggplant")) {
        QPainterPath s;
        const qreal top = r.top() + h * 0.12;
        s.moveTo(c.x(), top);
        s.cubicTo(c.x() + w * 0.35, top, c.x() + w * 0.3, r.top() + h * 0.45, r.right(),
                  r.bottom() - w * 0.5);
        s.cubicTo(r.right(), r.bottom() + w * 0.08, r.left(), r.bottom() + w * 0.08, r.left(),
                  r.bottom() - w * 0.5);
        s.cubicTo(c.x() - w * 0.3, r.top() + h * 0.45, c.x() - w * 0.35, top, c.x(), top);
        outlined(p, s, shaded(r, QColor(0x8a, 0x5c, 0xa0), QColor(0x3c, 0x1e, 0x50)),
                 QColor(0x2c, 0x14, 0x3c));
        for (qreal a : {200.0, 250.0, 290.0, 340.0}) {
            leaf(p, QPointF(c.x(), top + 1.0), w * 0.32, a, QColor(0x6a, 0x8e, 0x3e));
        }
        p.setPen(
            QPen(QColor(0x5a, 0x7a, 0x30), std::max(1.2, w * 0.12), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x(), top), QPointF(c.x(), r.top()));
    } else if (d == QLatin1String("pineapple")) {
        const QRectF fruit(r.left(), r.top() + h * 0.38, w, h * 0.62);
        for (int i = -2; i <= 2; ++i) {
            leaf(p, QPointF(c.x(), fruit.top() + 2.0), h * (0.4 - std::abs(i) * 0.05),
                 90.0 + i * 16.0, QColor(0x4e, 0x8a, 0x4a));
        }
        const QPainterPath body = ellipse(fruit);
        outlined(p, body, shaded(fruit, QColor(0xf2, 0xc2, 0x4a), QColor(0xb8, 0x7a, 0x1e)),
                 QColor(0x8a, 0x5a, 0x14));
        crossHatch(p, body, fruit, fruit.height(), std::max(4.0, w * 0.22),
                   QColor(0x8a, 0x5a, 0x14, 170));
    } else if (d == QLatin1String("napa_cabbage")) {
        QPainterPath s;
        s.moveTo(c.x(), r.top());
        s.cubicTo(r.right() + w * 0.05, r.top() + h * 0.05, r.right(), r.bottom() - h * 0.2,
                  c.x() + w * 0.22, r.bottom());
        s.lineTo(c.x() - w * 0.22, r.bottom());
        s.cubicTo(r.left(), r.bottom() - h * 0.2, r.left() - w * 0.05, r.top() + h * 0.05, c.x(),
                  r.top());
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, QColor(0xa8, 0xd2, 0x74));
        g.setColorAt(0.55, QColor(0xd8, 0xec, 0xb0));
        g.setColorAt(1.0, QColor(0xf4, 0xf6, 0xe2));
        outlined(p, s, g, QColor(0x6e, 0x96, 0x48));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x6e, 0x96, 0x48), 1.0));
        for (qreal k : {-0.18, 0.18}) {
            QPainterPath edge;
            edge.moveTo(c.x() + w * k * 0.5, r.top() + h * 0.08);
            edge.quadTo(c.x() + w * k * 1.8, c.y(), c.x() + w * k, r.bottom() - 1.0);
            p.drawPath(edge);
        }
        p.setPen(
            QPen(QColor(0xf8, 0xfa, 0xee), std::max(1.0, w * 0.06), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x(), r.top() + h * 0.35), QPointF(c.x(), r.bottom() - 2.0));
    } else if (d == QLatin1String("melon")) {
        const QPainterPath body = spindle(r, 0.2);
        outlined(p, body, shaded(r, QColor(0xf8, 0xe0, 0x82), QColor(0xd8, 0xae, 0x3a)),
                 QColor(0xa8, 0x80, 0x22));
        crossHatch(p, body, r, h * 0.5, std::max(4.0, w * 0.2), QColor(0xb8, 0x92, 0x3a, 160));
    } else if (d == QLatin1String("watermelon")) {
        const QPainterPath body = ellipse(r);
        outlined(p, body, shaded(r, QColor(0x7c, 0xb8, 0x5a), QColor(0x3e, 0x78, 0x2e)),
                 QColor(0x24, 0x4e, 0x1a));
        p.save();
        p.setClipPath(body);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x25, 0x55, 0x1c), std::max(2.0, w * 0.07)));
        for (int i = -3; i <= 3; ++i) {
            QPainterPath stripe;
            const qreal x = c.x() + i * w * 0.16;
            stripe.moveTo(x, r.top());
            for (int k = 1; k <= 8; ++k) {
                stripe.lineTo(x + (k % 2 ? w * 0.03 : -w * 0.03) + i * w * 0.05 * std::sin(k * 0.4),
                              r.top() + h * k / 8.0);
            }
            p.drawPath(stripe);
        }
        p.restore();
    }
}

}  // namespace

bool canDrawObject(const QString& drawing) {
    return shapeOf(drawing) != nullptr;
}

QRectF objectBox(const QString& drawing, double lengthPx, const QRectF& room) {
    const Shape* shape = shapeOf(drawing);
    const double width = lengthPx * (shape ? shape->widthRatio : 1.0);
    return {room.center().x() - width / 2.0, room.bottom() - lengthPx, width, lengthPx};
}

void drawObject(QPainter& p, const QString& drawing, double lengthPx, const QRectF& room) {
    const QRectF box = objectBox(drawing, lengthPx, room);
    // A soft shadow it stands on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 22));
    p.drawEllipse(QPointF(box.center().x(), box.bottom()), box.width() * 0.55 + 2.0, 2.5);
    drawShape(p, drawing, box);
}

}  // namespace weekpictures
