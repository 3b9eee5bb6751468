#include "tools/week_pictures/womb.h"

#include "tools/week_pictures/palette.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace weekpictures {

namespace {

constexpr int kLastSacWeek = 13;

// Pear-shaped womb: round at the top (the fundus), narrowing to the neck at the bottom.
QPainterPath wombOutline(const QRectF& r) {
    const qreal cx = r.center().x();
    QPainterPath path;
    path.moveTo(cx, r.top());
    path.cubicTo(r.right() - r.width() * 0.02, r.top(), r.right() + r.width() * 0.02,
                 r.top() + r.height() * 0.55, cx + r.width() * 0.2, r.bottom() - r.height() * 0.06);
    path.quadTo(cx, r.bottom() + r.height() * 0.02, cx - r.width() * 0.2,
                r.bottom() - r.height() * 0.06);
    path.cubicTo(r.left() - r.width() * 0.02, r.top() + r.height() * 0.55,
                 r.left() + r.width() * 0.02, r.top(), cx, r.top());
    path.closeSubpath();
    return path;
}

void drawCord(QPainter& p, const QPointF& from, const QPointF& to, qreal width) {
    const QPointF mid = (from + to) / 2.0;
    const QPointF d = to - from;
    const QPointF bend(-d.y() * 0.35, d.x() * 0.35);
    QPainterPath cord;
    cord.moveTo(from);
    cord.cubicTo(from + bend + d * 0.1, mid - bend, to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::cordEdge, width + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cord);
    p.setPen(QPen(colour::cord, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cord);
    if (width >= 2.5) {
        // The twist of the vessels.
        p.setPen(QPen(colour::cordEdge, 0.8, Qt::CustomDashLine, Qt::FlatCap));
        QPen twist = p.pen();
        twist.setDashPattern({2.0, 2.5});
        p.setPen(twist);
        p.drawPath(cord);
    }
}

}  // namespace

FetusPlacement placeFetus(const ScenePlan& plan) {
    FetusPlacement f;
    f.proportions = babyProportions(plan.week);
    const double crownRumpPx = plan.sittingHeightCm * plan.zoom.pixelsPerCm();
    const QPointF centre = area::womb.center() + QPointF(0.0, 4.0);
    f.transform = babyTransform(f.proportions, crownRumpPx, centre);
    // Centre the figure's bounding box, whatever the pose.
    const QRectF first = babyBounds(f.proportions, f.transform);
    const QPointF shift = centre - first.center();
    f.transform = f.transform * QTransform::fromTranslate(shift.x(), shift.y());
    f.bounds = first.translated(shift);
    return f;
}

void drawFetusScene(QPainter& p, const ScenePlan& plan) {
    const FetusPlacement f = placeFetus(plan);
    const QRectF area = area::womb;
    const QPointF c = f.bounds.center();
    const qreal crownRumpPx = plan.sittingHeightCm * plan.zoom.pixelsPerCm();

    QPointF placentaAt;
    if (plan.week <= kLastSacWeek) {
        // Amniotic sac, with the chorion around it and the placenta forming on one side.
        const qreal r = std::min(std::max(f.bounds.width(), f.bounds.height()) * 0.62 + 6.0,
                                 area.height() / 2.0 - 2.0);
        QRadialGradient glow(c, r * 1.25);
        glow.setColorAt(0.0, QColor(0xf9, 0xdc, 0xd2, 110));
        glow.setColorAt(1.0, QColor(0xf9, 0xdc, 0xd2, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r * 1.25, r * 1.2);
        p.setBrush(colour::fluid);
        p.setPen(QPen(colour::fluidEdge, 1.5));
        p.drawEllipse(c, r, r);
        QPainterPath placenta;
        const QRectF ring(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r);
        placenta.arcMoveTo(ring, 20.0);
        placenta.arcTo(ring, 20.0, 70.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::placenta, std::max(3.0, r * 0.12), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(placenta);
        placentaAt = c + QPointF(r * std::cos(55.0 * std::numbers::pi / 180.0),
                                 -r * std::sin(55.0 * std::numbers::pi / 180.0)) *
                             0.94;
        if (plan.week <= 11) {
            // The yolk sac, still there but shrinking.
            const qreal y = std::max(3.0, r * 0.1);
            p.setBrush(colour::yolk);
            p.setPen(QPen(colour::yolkEdge, 1.0));
            p.drawEllipse(c + QPointF(-r * 0.72, r * 0.55), y, y);
        }
    } else {
        // The womb fits snugly around the child: muscle wall, fluid, placenta high on one side.
        const qreal w = std::min(f.bounds.width() * 1.28 + 12.0, area.width());
        const qreal h = std::min(f.bounds.height() * 1.22 + 14.0, area.height());
        const QRectF box(c.x() - w / 2.0, c.y() - h / 2.0 - 2.0, w, h);
        const QPainterPath outline = wombOutline(box);
        p.setPen(QPen(colour::wombEdge, 1.2));
        p.setBrush(colour::womb);
        p.drawPath(outline);
        const qreal wall = std::clamp(w * 0.06, 4.0, 7.0);
        const QRectF inner = box.adjusted(wall, wall, -wall, -wall * 1.4);
        p.setPen(Qt::NoPen);
        p.setBrush(colour::fluid);
        p.drawPath(wombOutline(inner));
        QPainterPath placenta;
        placenta.arcMoveTo(inner, 40.0);
        placenta.arcTo(inner, 40.0, 60.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::placenta, std::max(4.0, wall * 1.3), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(placenta);
        const qreal a = 70.0 * std::numbers::pi / 180.0;
        placentaAt = QPointF(inner.center().x() + inner.width() / 2.0 * std::cos(a),
                             inner.center().y() - inner.height() / 2.0 * std::sin(a) + wall);
    }

    drawCord(p, babyNavel(f.proportions, f.transform), placentaAt,
             std::clamp(crownRumpPx * 0.035, 1.6, 3.6));
    drawBaby(p, f.proportions, f.transform);
}

}  // namespace weekpictures
