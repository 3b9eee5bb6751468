#include "tools/week_pictures/early.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/timeline.h"
#include "tools/week_pictures/palette.h"
#include "tools/week_pictures/text.h"

namespace weekpictures {

namespace {

const QPointF kCentre(127.5, 124.0);
// Week 3's egg, drawn smaller and to the left to leave room for the first divisions.
const QPointF kEggAt(82.0, 122.0);
constexpr qreal kEggScale = 0.75;

void DrawCell(QPainter& p, const QPointF& at, qreal r) {
    QRadialGradient g(at - QPointF(r * 0.35, r * 0.35), r * 1.3);
    g.setColorAt(0.0, QColor(0xfe, 0xf1, 0xe9));
    g.setColorAt(1.0, QColor(0xf3, 0xc4, 0xb3));
    p.setBrush(g);
    p.setPen(QPen(colour::kSkinEdge, 1.0));
    p.drawEllipse(at, r, r);
}

// Ovulation: a ring around the egg, a shape of its own beside the filled dots.
void DrawOvulationMark(QPainter& p, const QPointF& at) {
    p.setPen(QPen(colour::kTealDark, 2.0));
    p.setBrush(colour::kCard);
    p.drawEllipse(at, 5.5, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kTealDark);
    p.drawEllipse(at, 2.0, 2.0);
}

void DrawHalo(QPainter& p, const QPointF& c, qreal r) {
    QRadialGradient halo(c, r);
    halo.setColorAt(0.0, QColor(0xf9, 0xdc, 0xd2, 120));
    halo.setColorAt(1.0, QColor(0xf9, 0xdc, 0xd2, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r, r);
}

void SchemeNote(QPainter& p, const QString& first, const QString& second) {
    DrawText(p, TextRole::Caption, area::kLeft, area::kLabelBaseline, first);
    DrawText(p, TextRole::Caption, area::kLeft, area::kSecondLineBaseline, second);
}

// A fertilised egg in its clear shell, divided into `cells` (2 or 4).
void DrawCleavage(QPainter& p, const QPointF& at, qreal r, int cells) {
    p.setBrush(QColor(255, 255, 255, 210));
    p.setPen(QPen(colour::kFluidEdge, 1.2));
    p.drawEllipse(at, r, r);
    const qreal d = r * (cells == 2 ? 0.42 : 0.36);
    const qreal cell = r * (cells == 2 ? 0.46 : 0.4);
    for (int i = 0; i < cells; ++i) {
        const qreal a = 2.0 * std::numbers::pi * i / cells + (cells == 2 ? 0.0 : 0.4);
        DrawCell(p, at + QPointF(std::cos(a), std::sin(a)) * d, cell);
    }
}

void DrawStepArrow(QPainter& p, const QPointF& from, const QPointF& to) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kTealDark, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.drawLine(to, to + QPointF(-3.5, -3.0));
    p.drawLine(to, to + QPointF(-3.5, 3.0));
}

}  // namespace

void DrawCycle(QPainter& p, int week) {
    // Low enough that «день 1» keeps 7 px clear of the progress bar above it and 3 px of the
    // ring below.
    const QPointF c(127.5, 133.0);
    const qreal r = 44.0;
    constexpr int kDays = 28;
    constexpr int kPeriodDays = 5;
    constexpr int kOvulationDay = 14;
    // The cycle's days are counted from 1, the term's from 0.
    const int firstDay = lumerata::timeline::FirstDayOfWeek(week) + 1;
    const int lastDay = lumerata::timeline::LastDayOfWeek(week) + 1;

    // Band under the days of this week.
    const qreal dayDeg = 360.0 / kDays;
    const auto angleOf = [&](int day) { return 90.0 - (day - 1) * dayDeg; };
    const QRectF ring(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath arc;
    const qreal a0 = angleOf(firstDay) + dayDeg / 2.0;
    arc.arcMoveTo(ring, a0);
    arc.arcTo(ring, a0, -7.0 * dayDeg);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kWeekBand, 16.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);

    for (int d = 1; d <= kDays; ++d) {
        const qreal rad = angleOf(d) * std::numbers::pi / 180.0;
        const QPointF at(c.x() + r * std::cos(rad), c.y() - r * std::sin(rad));
        if (d == kOvulationDay) {
            DrawOvulationMark(p, at);
            continue;
        }
        const bool inWeek = d >= firstDay && d <= lastDay;
        // This week's days dark on a sand band, the period a deeper rose; both larger than the
        // other days and darker, so they stand apart without their colour too.
        QColor fill = inWeek ? colour::kInk : QColor(0xd9, 0xd3, 0xc9);
        if (d <= kPeriodDays) {
            fill = colour::kRoseDark;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        const qreal dot = inWeek || d <= kPeriodDays ? 4.2 : 3.2;
        p.drawEllipse(at, dot, dot);
    }

    DrawText(p, TextRole::CycleDayOne, c.x() + 6.0, c.y() - r - 13.0, QStringLiteral("день 1"),
             Align::Right);
    DrawText(p, TextRole::Emphasis, c.x(), c.y() - 2.0,
             QStringLiteral("дни %1–%2").arg(firstDay).arg(lastDay), Align::Centre);
    DrawText(p, TextRole::Caption, c.x(), c.y() + 14.0, QStringLiteral("цикла"), Align::Centre);

    // The key: the period, ovulation (a ring, not only a colour) and this week.
    const qreal y = area::kLabelBaseline;
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kRoseDark);
    p.drawEllipse(QPointF(area::kLeft + 6.0, y - 4.0), 4.2, 4.2);
    DrawText(p, TextRole::Caption, area::kLeft + 14.0, y, QStringLiteral("месячные"));
    DrawOvulationMark(p, QPointF(128.0, y - 4.0));
    DrawText(p, TextRole::Caption, 137.0, y, QStringLiteral("овуляция"));
    const qreal y2 = area::kSecondLineBaseline;
    p.setPen(QPen(colour::kWeekBand, 9.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(area::kLeft + 3.0, y2 - 4.0), QPointF(area::kLeft + 9.0, y2 - 4.0));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kInk);
    p.drawEllipse(QPointF(area::kLeft + 6.0, y2 - 4.0), 3.0, 3.0);
    DrawText(p, TextRole::Caption, area::kLeft + 17.0, y2, QStringLiteral("эта неделя"));
}

void DrawConception(QPainter& p) {
    // The egg cell as it leaves the ovary, in its clear shell with the crown of small cells
    // around it, and sperm swimming up; beside it, the first divisions: the week may open before
    // conception or after it, so the scheme shows both.
    const QPointF c = kCentre;
    p.save();
    p.translate(kEggAt);
    p.scale(kEggScale, kEggScale);
    p.translate(-c);
    DrawHalo(p, c, 64.0);
    p.setPen(QPen(colour::kFluidEdge, 1.0));
    p.setBrush(QColor(0xf8, 0xe6, 0xdc));
    constexpr int kCorona = 22;
    for (int i = 0; i < kCorona; ++i) {
        const qreal a = 2.0 * std::numbers::pi * (i + 0.5 * (i % 2)) / kCorona;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * (44.0 + 2.0 * (i % 2)), 5.0, 4.0);
    }
    p.setBrush(QColor(255, 255, 255, 210));
    p.setPen(QPen(colour::kFluidEdge, 2.0));
    p.drawEllipse(c, 41.0, 41.0);
    DrawCell(p, c, 32.0);
    p.setPen(QPen(colour::kSkinEdge, 1.0));
    p.setBrush(QColor(0xe9, 0xa8, 0x98));
    p.drawEllipse(c + QPointF(-6.0, -4.0), 7.0, 7.0);

    // The sperm: a head and a waving tail, each heading for the egg.
    const qreal headings[] = {150.0, 196.0, 340.0, 12.0, 38.0};
    const qreal reach[] = {62.0, 50.0, 66.0, 52.0, 70.0};
    for (std::size_t i = 0; i < std::size(headings); ++i) {
        const qreal a = headings[i] * std::numbers::pi / 180.0;
        const QPointF out(std::cos(a), -std::sin(a));
        const QPointF side(-out.y(), out.x());
        const QPointF head = c + out * reach[i];
        QPainterPath tail;
        tail.moveTo(head + out * 4.0);
        const qreal wave = i % 2 == 0 ? 4.0 : -4.0;
        tail.cubicTo(head + out * 12.0 + side * wave, head + out * 20.0 - side * wave,
                     head + out * 28.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour::kTealDark, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(tail);
        p.save();
        p.translate(head);
        p.rotate(-headings[i]);
        p.setPen(QPen(colour::kTealDark, 1.0));
        p.setBrush(colour::kTealLight);
        p.drawEllipse(QPointF(), 4.0, 2.6);
        p.restore();
    }
    p.restore();
    DrawStepArrow(p, QPointF(158.0, kEggAt.y()), QPointF(170.0, kEggAt.y()));
    DrawCleavage(p, QPointF(187.0, kEggAt.y()), 13.0, 2);
    DrawStepArrow(p, QPointF(204.0, kEggAt.y()), QPointF(213.0, kEggAt.y()));
    DrawCleavage(p, QPointF(228.0, kEggAt.y()), 13.0, 4);
    SchemeNote(p, QStringLiteral("Схема: яйцеклетка, сперматозоиды,"),
               QStringLiteral("первые деления; зачатие обычно"));
    DrawText(p, TextRole::Caption, area::kLeft, area::kNoteBaseline,
             QStringLiteral("около этих дней; размер — доли мм"));
}

// A blastocyst: a hollow ball of cells with the inner cell mass on the side that meets the wall.
void DrawBlastocyst(QPainter& p, const QPointF& at, qreal r) {
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(QPen(colour::kSkinEdge, 1.0));
    p.drawEllipse(at, r, r);
    constexpr int kRing = 12;
    for (int i = 0; i < kRing; ++i) {
        const qreal a = 2.0 * std::numbers::pi * i / kRing;
        DrawCell(p, at + QPointF((r - 3.5) * std::cos(a), (r - 3.5) * std::sin(a)), 3.8);
    }
    for (const QPointF& d : {QPointF(-5, 9), QPointF(0, 6.5), QPointF(5, 9)}) {
        DrawCell(p, at + d, 4.0);
    }
}

void DrawImplantation(QPainter& p) {
    // The week runs from the ball touching the lining to its lying wholly under it, so the
    // scheme shows the three steps: it touches, it is half in, the lining has closed over it.
    const QRectF scene = area::kScene;
    const qreal surface = 128.0;
    const qreal bottom = 188.0;
    const qreal r = 21.0;
    const QPointF touching(52.0, surface - r);
    const QPointF halfIn(127.5, surface);
    const QPointF under(203.0, surface + r + 7.0);
    for (const QPointF& at : {touching, halfIn, under}) {
        DrawBlastocyst(p, at, r);
    }

    // The lining, drawn over the balls in a veil, so what has sunk in shows through it.
    QPainterPath lining;
    lining.moveTo(scene.left() + 2.0, surface + 1.0);
    lining.cubicTo(60.0, surface - 2.0, 90.0, surface + 2.0, 127.5, surface);
    lining.cubicTo(165.0, surface - 2.0, 200.0, surface + 2.0, scene.right() - 2.0, surface + 1.0);
    lining.lineTo(scene.right() - 2.0, bottom);
    lining.lineTo(scene.left() + 2.0, bottom);
    lining.closeSubpath();
    QLinearGradient depth(0.0, surface, 0.0, bottom);
    depth.setColorAt(0.0, QColor(0xf6, 0xd3, 0xcc, 170));
    depth.setColorAt(1.0, QColor(0xeb, 0xb3, 0xab, 215));
    p.setPen(QPen(colour::kWombEdge, 1.0));
    p.setBrush(depth);
    p.drawPath(lining);

    // Glands in the lining, and the outer cells of the sunken balls reaching into it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xd9, 0x9a, 0x93), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {24.0, 84.0, 160.0, 236.0}) {
        QPainterPath gland;
        gland.moveTo(x, surface + 6.0);
        gland.cubicTo(x + 5.0, surface + 16.0, x - 5.0, surface + 26.0, x + 2.0, surface + 38.0);
        p.drawPath(gland);
    }
    p.setPen(QPen(colour::kSkinEdge, 1.1, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& at : {halfIn, under}) {
        for (int i = -2; i <= 2; ++i) {
            const QPointF root = at + QPointF(i * 7.0, r * 0.95 - std::abs(i) * 2.0);
            QPainterPath finger;
            finger.moveTo(root);
            finger.cubicTo(root + QPointF(i * 1.5, 5.0), root + QPointF(i * 3.0 - 2.0, 8.0),
                           root + QPointF(i * 3.5, 12.0 - std::abs(i) * 2.0));
            p.drawPath(finger);
        }
    }
    const qreal arrowY = surface - r - 2.0;
    DrawStepArrow(p, QPointF(80.0, arrowY), QPointF(98.0, arrowY));
    DrawStepArrow(p, QPointF(157.0, arrowY), QPointF(175.0, arrowY));
    SchemeNote(p, QStringLiteral("Схема: зародыш касается стенки матки,"),
               QStringLiteral("врастает в неё и к концу недели"));
    DrawText(p, TextRole::Caption, area::kLeft, area::kNoteBaseline,
             QStringLiteral("погружается в неё целиком"));
}

void DrawEmbryonicDisc(QPainter& p, const ScenePlan& plan) {
    const QPointF c = area::kWomb.center();
    DrawHalo(p, c, 72.0);

    // The sac is drawn to frame the embryo, not to scale.
    const qreal sac = std::clamp(plan.lengthPx * 0.72, 50.0, 64.0);
    p.setBrush(colour::kFluid);
    p.setPen(QPen(colour::kFluidEdge, 1.5));
    p.drawEllipse(c, sac, sac * 0.94);

    // The embryonic disc seen from its back, as it lies on the yolk sac under the opened
    // amnion: pear-shaped, wider at the head end, the primitive streak in the tail half; no node
    // and no neural plate, which the week's first days do not have yet. It spans lengthPx.
    const qreal len = plan.lengthPx;
    const QPointF top = c + QPointF(0.0, -len / 2.0);
    p.setBrush(colour::kYolk);
    p.setPen(QPen(colour::kYolkEdge, 1.0));
    p.drawEllipse(c + QPointF(len * 0.18, len * 0.12), len * 0.68, len * 0.62);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kFluidEdge, 1.0, Qt::DashLine));
    p.drawEllipse(c, len * 0.5, len * 0.62);
    QPainterPath disc;
    disc.moveTo(top);
    disc.cubicTo(top + QPointF(len * 0.42, 0.0), c + QPointF(len * 0.36, len * 0.1),
                 c + QPointF(0.0, len / 2.0));
    disc.cubicTo(c + QPointF(-len * 0.36, len * 0.1), top + QPointF(-len * 0.42, 0.0), top);
    QLinearGradient g(top, c + QPointF(0.0, len / 2.0));
    g.setColorAt(0.0, colour::kSkinLight);
    g.setColorAt(1.0, colour::kSkin);
    p.setBrush(g);
    p.setPen(QPen(colour::kSkinEdge, 1.0));
    p.drawPath(disc);
    p.setPen(QPen(colour::kSkinEdge, std::max(1.0, len * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), c.y() + len * 0.08), QPointF(c.x(), c.y() + len * 0.4));
}

}  // namespace weekpictures
