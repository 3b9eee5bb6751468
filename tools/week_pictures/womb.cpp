#include "tools/week_pictures/womb.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "tools/week_pictures/art.h"
#include "tools/week_pictures/palette.h"

namespace weekpictures {

namespace {

// Before week 8 the embryo hangs on its connecting stalk; the cord is drawn from week 8.
constexpr int kFirstCordWeek = 8;
// How far the cord's S leaves and meets the straight line to the placenta, in radians.
constexpr qreal kCordSlant = 40.0 * std::numbers::pi / 180.0;
// A little right of the middle, so the sac keeps 8 pixels from the scene's left edge.
const QPointF kSceneCentre = area::kWomb.center() + QPointF(2.0, 0.0);
// The sac stays 8 pixels inside the scene on every side.
const qreal kMaxSacRadius = area::kWomb.height() / 2.0 - 8.0;

// The sac around the child's box, a scheme, not to scale.
qreal SacRadius(const QRectF& child) {
    return std::min(std::max(child.width(), child.height()) * 0.6 + 6.0, kMaxSacRadius);
}

// Pear-shaped womb: round at the top (the fundus), narrowing to the neck at the bottom.
QPainterPath WombOutline(const QRectF& r) {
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

// The middle of the placenta, as an angle about the middle of the sac or womb (degrees,
// anticlockwise from three o'clock, the box taken as a circle): on the wall the child's front
// faces, where the cord comes clear of the body (before the cord, the navel, where the stalk
// leaves), so the cord runs clear of it; never high over the face nor low by the womb's neck.
qreal PlacentaAngle(const ScenePlan& plan, const ChildPlacement& child) {
    const QPointF d = (plan.week < kFirstCordWeek ? child.navel : child.cordExit) - kSceneCentre;
    const qreal angle = std::atan2(-d.y(), d.x()) * 180.0 / std::numbers::pi;
    return d.x() >= 0.0 ? std::clamp(angle, -20.0, 40.0)
                        : std::clamp(angle < 0.0 ? angle + 360.0 : angle, 140.0, 200.0);
}

struct Placenta {
    QPainterPath arc;
    qreal thickness = 0.0;
    QPointF cordEnd;  // where the cord goes in, on the placenta's inner side
};

// The placenta along `wall` (the outline of the sac or of the womb's cavity, whose box is `box`),
// `spanDeg` wide about `angle`.
Placenta PlacentaOn(const QPainterPath& wall, const QRectF& box, qreal angle, qreal spanDeg,
                    qreal thickness) {
    constexpr int kSamples = 720;
    const auto angleOf = [&](const QPointF& pt) {
        const QPointF d = pt - box.center();
        return std::atan2(-d.y() / box.height(), d.x() / box.width()) * 180.0 / std::numbers::pi;
    };
    const auto offset = [&](const QPointF& pt) {
        return std::abs(std::remainder(angleOf(pt) - angle, 360.0));
    };
    // The samples within the span, in order along the outline from where the span begins.
    std::vector<QPointF> along;
    int start = 0;
    while (start < kSamples &&
           offset(wall.pointAtPercent(start / qreal(kSamples))) <= spanDeg / 2) {
        ++start;
    }
    QPointF middle;
    for (int i = 0; i < kSamples; ++i) {
        const QPointF pt = wall.pointAtPercent(((start + i) % kSamples) / qreal(kSamples));
        if (offset(pt) <= spanDeg / 2.0) {
            if (along.empty() || offset(pt) < offset(middle)) {
                middle = pt;
            }
            along.push_back(pt);
        }
    }
    Placenta placenta;
    placenta.thickness = thickness;
    placenta.arc.addPolygon(QPolygonF(QList<QPointF>(along.begin(), along.end())));
    const QPointF in = box.center() - middle;
    placenta.cordEnd = middle + in * (thickness * 0.4 / std::hypot(in.x(), in.y()));
    return placenta;
}

qreal WombWall(const QRectF& womb) {
    return std::clamp(womb.width() * 0.06, 4.0, 7.0);
}

// The womb fits snugly around the child.
QRectF WombBox(const ChildPlacement& child) {
    const QRectF& b = child.bounds;
    const qreal w = std::min(b.width() * 1.2 + 14.0, area::kWomb.width());
    const qreal h = std::min(b.height() * 1.14 + 14.0, area::kWomb.height());
    return {kSceneCentre.x() - w / 2.0, kSceneCentre.y() - h / 2.0 - 2.0, w, h};
}

QRectF WombCavity(const QRectF& womb) {
    const qreal wall = WombWall(womb);
    return womb.adjusted(wall, wall, -wall, -wall * 1.4);
}

Placenta ScenePlacenta(const ScenePlan& plan, const ChildPlacement& child) {
    const qreal angle = PlacentaAngle(plan, child);
    if (plan.week <= kLastSacWeek) {
        const QRectF sac = SacBox(plan);
        QPainterPath outline;
        outline.addEllipse(sac);
        return PlacentaOn(outline, sac, angle, 70.0, std::max(3.0, sac.width() * 0.05));
    }
    const QRectF womb = WombBox(child);
    const QRectF cavity = WombCavity(womb);
    return PlacentaOn(WombOutline(cavity), cavity, angle, 55.0,
                      std::max(4.0, WombWall(womb) * 1.3));
}

qreal CordWidth(const ScenePlan& plan) {
    return std::clamp(plan.sittingHeightCm * plan.zoom.pixelsPerCm() * 0.035, 1.6, 3.6);
}

void DrawCord(QPainter& p, const QPainterPath& cord, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kCordEdge, width + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cord);
    p.setPen(QPen(colour::kCord, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cord);
    if (width >= 2.5) {
        // The twist of the vessels.
        QPen twist(colour::kCordEdge, 0.8, Qt::CustomDashLine, Qt::FlatCap);
        twist.setDashPattern({2.0, 2.5});
        p.setPen(twist);
        p.drawPath(cord);
    }
}

}  // namespace

ChildPlacement PlaceChildInScene(const ScenePlan& plan) {
    const double crownRumpPx = plan.sittingHeightCm * plan.zoom.pixelsPerCm();
    const ChildPlacement centred = PlaceChild(plan.week, crownRumpPx, kSceneCentre);
    if (plan.week >= kFirstCordWeek) {
        return centred;
    }
    // The embryo lies near the chorion its short stalk holds it to: moved towards the wall its
    // belly faces, so the stalk spans about a third of the embryo's length, and no further than
    // its own box stays in the sac.
    const QRectF& b = centred.bounds;
    const qreal r = SacRadius(b);
    const qreal gap = r - (centred.navel.x() - kSceneCentre.x()) - crownRumpPx / 3.0;
    const qreal shift = std::clamp(gap, 0.0, r - b.width() / 2.0);
    return PlaceChild(plan.week, crownRumpPx, kSceneCentre + QPointF(shift, 0.0));
}

QRectF SacBox(const ScenePlan& plan) {
    if (plan.week > kLastSacWeek) {
        return {};
    }
    const qreal r = SacRadius(
        PlaceChild(plan.week, plan.sittingHeightCm * plan.zoom.pixelsPerCm(), kSceneCentre).bounds);
    return {kSceneCentre.x() - r, kSceneCentre.y() - r, 2.0 * r, 2.0 * r};
}

QPainterPath CordPath(const ScenePlan& plan) {
    if (plan.week < kFirstCordWeek) {
        return {};
    }
    const ChildPlacement child = PlaceChildInScene(plan);
    const QPointF from = child.navel;
    const QPointF to = ScenePlacenta(plan, child).cordEnd;
    // Out of the belly past where it comes clear of the body, which lies near the straight line
    // to the placenta, in one slack S: leaving and arriving slanted the same way off that line,
    // it bows to one side and then the other, with no corner. Of its two mirror forms, the one
    // that keeps farther from the head.
    const QPointF head = child.toCard.map(
        ArtAnchor(child.art, QStringLiteral("head")).value_or(ArtViewBox(child.art).center()));
    const QPointF d = to - from;
    const QPointF n(-d.y(), d.x());
    const auto sCurve = [&](qreal side) {
        const QPointF slant = (d * std::cos(kCordSlant) + n * (side * std::sin(kCordSlant))) * 0.4;
        QPainterPath cord;
        cord.moveTo(from);
        cord.cubicTo(from + slant, to - slant, to);
        return cord;
    };
    const auto clearance = [&](const QPainterPath& cord) {
        qreal nearest = std::numeric_limits<qreal>::max();
        for (int i = 0; i <= 32; ++i) {
            const QPointF v = cord.pointAtPercent(i / 32.0) - head;
            nearest = std::min(nearest, std::hypot(v.x(), v.y()));
        }
        return nearest;
    };
    const QPainterPath one = sCurve(1.0);
    const QPainterPath other = sCurve(-1.0);
    return clearance(one) >= clearance(other) ? one : other;
}

// The short thick connecting stalk of the weeks before the cord, from the belly to the chorion
// where the placenta forms: away from the body first, then bending on to meet the chorion square.
QPainterPath StalkPath(const ChildPlacement& child, const QPointF& chorionAt) {
    const QPointF from = child.navel;
    const QPointF out = from - child.bounds.center();
    const qreal reach = std::hypot((chorionAt - from).x(), (chorionAt - from).y()) / 2.5;
    const QPointF in = kSceneCentre - chorionAt;
    QPainterPath stalk;
    stalk.moveTo(from);
    stalk.cubicTo(from + out * (reach / std::hypot(out.x(), out.y())),
                  chorionAt + in * (reach / std::hypot(in.x(), in.y())), chorionAt);
    return stalk;
}

void DrawChildScene(QPainter& p, const ScenePlan& plan) {
    const ChildPlacement child = PlaceChildInScene(plan);
    const QPointF c = kSceneCentre;

    if (plan.week <= kLastSacWeek) {
        // Amniotic sac, with the chorion around it and the placenta forming on one side.
        const QRectF sac = SacBox(plan);
        const qreal r = sac.width() / 2.0;
        QRadialGradient glow(c, r + 8.0);
        glow.setColorAt(0.0, QColor(0xf9, 0xdc, 0xd2, 110));
        glow.setColorAt(1.0, QColor(0xf9, 0xdc, 0xd2, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r + 8.0, r + 8.0);
        p.setBrush(colour::kFluid);
        p.setPen(QPen(colour::kFluidEdge, 1.5));
        p.drawEllipse(sac);
        if (plan.week <= 11) {
            // The yolk sac, still there but shrinking, beside the stalk or cord that carries its
            // thin duct to the belly: below the placenta, on the side the child faces.
            const qreal y = std::max(3.0, r * 0.1);
            const qreal placentaAngle = PlacentaAngle(plan, child);
            const qreal beside =
                std::cos(placentaAngle * std::numbers::pi / 180.0) >= 0.0 ? -65.0 : 65.0;
            const qreal a = (placentaAngle + beside) * std::numbers::pi / 180.0;
            const QPointF at = c + QPointF(std::cos(a), -std::sin(a)) * (r * 0.8);
            // The duct runs in the stalk, later in the cord.
            const QPainterPath cord = CordPath(plan);
            const QPainterPath carrier =
                cord.isEmpty() ? StalkPath(child, ScenePlacenta(plan, child).cordEnd) : cord;
            const QPointF ductEnd = carrier.pointAtPercent(0.5);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colour::kYolkEdge, 0.9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at, ductEnd);
            p.setBrush(colour::kYolk);
            p.setPen(QPen(colour::kYolkEdge, 1.0));
            p.drawEllipse(at, y, y);
        }
    } else {
        // Muscle wall, fluid, and the placenta on the wall.
        const QRectF box = WombBox(child);
        p.setPen(QPen(colour::kWombEdge, 1.2));
        p.setBrush(colour::kWomb);
        p.drawPath(WombOutline(box));
        p.setPen(Qt::NoPen);
        p.setBrush(colour::kFluid);
        p.drawPath(WombOutline(WombCavity(box)));
    }
    const Placenta placenta = ScenePlacenta(plan, child);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kPlacenta, placenta.thickness, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(placenta.arc);

    DrawArt(p, child.art, child.toCard, child.element);
    if (plan.week < kFirstCordWeek) {
        const QPainterPath stalk = StalkPath(child, placenta.cordEnd);
        const qreal width =
            std::clamp(plan.sittingHeightCm * plan.zoom.pixelsPerCm() * 0.08, 2.0, 5.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::kSkinEdge, width + 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stalk);
        p.setPen(QPen(colour::kSkin, width, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stalk);
    }
    // Over the body: the reader sees it leave the belly.
    DrawCord(p, CordPath(plan), CordWidth(plan));
}

}  // namespace weekpictures
