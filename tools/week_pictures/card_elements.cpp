#include "tools/week_pictures/card_elements.h"

#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "core/timeline.h"
#include "tools/week_pictures/mother.h"
#include "tools/week_pictures/palette.h"
#include "tools/week_pictures/text.h"
#include "tools/week_tables/figures.h"

namespace weekpictures {

using lumerata::timeline::kLastContentWeek;

namespace {

void DrawRule(QPainter& p, qreal y) {
    p.setPen(QPen(colour::kRule, 1.0));
    p.drawLine(QPointF(area::kLeft, y + 0.5), QPointF(area::kRight, y + 0.5));
}

qreal WeekX(const QRectF& plot, int firstWeek, double week) {
    return plot.left() + (week - firstWeek) / (kLastContentWeek - firstWeek) * plot.width();
}

// Zoom mark, bar and the bar's label on one line, ending at the card's right text edge.
struct Legend {
    qreal markLeft;
    qreal barLeft;
    qreal barPx;
    qreal labelLeft;
};

Legend LegendFor(const ScenePlan& plan) {
    const qreal barPx = plan.bar.cm * plan.zoom.pixelsPerCm();
    const qreal labelLeft = area::kRight - TextWidth(TextRole::Caption, plan.bar.label);
    const qreal barLeft = labelLeft - 5.0 - barPx;
    return {barLeft - 7.0 - TextWidth(TextRole::ZoomMark, plan.zoom.label()), barLeft, barPx,
            labelLeft};
}

QString TrimesterName(int t) {
    static const char* const roman[] = {"I", "II", "III"};
    return QString::fromLatin1(roman[t - 1]) + QStringLiteral(" триместр");
}

}  // namespace

QRectF WeightPlot() {
    return {area::kFiguresLeft + 2.0, area::kLowerTop + 54.0,
            area::kRight - area::kFiguresLeft - 36.0, 9.0};
}

QString RangeLine(const Week& w) {
    // "36+0–36+6" reads «срок 36 нед. 0–6 дн.», as the age label and the doctor say it.
    static const QRegularExpression range(QStringLiteral("^(\\d+)\\+(\\d)–(\\d+)\\+(\\d)$"));
    const QRegularExpressionMatch m = range.match(w.completedWeeks);
    if (!m.hasMatch() || m.captured(1) != m.captured(3)) {
        return {};
    }
    return QStringLiteral("срок %1 нед. %2–%3 дн.")
        .arg(m.captured(1), m.captured(2), m.captured(4));
}

QString CompareLine(const ScenePlan& plan) {
    if (plan.measureChanged) {
        return QStringLiteral("теперь рост до пяток");
    }
    if (plan.crownHeel) {
        return QStringLiteral("рядом: рост, если вытянуть");
    }
    // Before crown-heel the row is the object's alone: what the length is measured to is said
    // beside the length itself, in the figures.
    return {};
}

QString LengthLabel(const Week& w) {
    if (w.crownHeel) {
        return QStringLiteral("рост");
    }
    return w.number <= 7 ? QStringLiteral("длина зародыша") : QStringLiteral("длина до копчика");
}

QString SchemeLine(const ScenePlan& plan) {
    return plan.week <= kLastSacWeek ? QStringLiteral("оболочки — схема, не в масштабе")
                                     : QStringLiteral("матка — схема, не в масштабе");
}

void DrawCardFrame(QPainter& p) {
    p.fillRect(QRect(0, 0, kWidth, kHeight), colour::kWindow);
    p.setPen(QPen(colour::kCardEdge, 1.0));
    p.setBrush(colour::kCard);
    p.drawRoundedRect(QRectF(3.5, 3.5, kWidth - 7.0, kHeight - 7.0), 7.0, 7.0);
}

void DrawHeader(QPainter& p, const std::vector<Week>& weeks, const Week& w) {
    DrawText(p, TextRole::Title, area::kLeft, area::kTitleBaseline,
             QStringLiteral("Неделя %1").arg(w.number));
    DrawPill(p, TextRole::Trimester, area::kRight, area::kTitleBaseline - 2.0,
             TrimesterName(w.trimester), Align::Right);
    DrawText(p, TextRole::Caption, area::kLeft, area::kRangeBaseline, RangeLine(w));

    // Where this week sits among all of them: three trimester bands, filled up to this week.
    const qreal y = area::kProgressTop;
    const qreal step = (area::kRight - area::kLeft) / kLastContentWeek;
    int bounds[4] = {0, 0, 0, kLastContentWeek};
    for (const Week& k : weeks) {
        if (k.trimester == 1) {
            bounds[1] = k.number;
        } else if (k.trimester == 2) {
            bounds[2] = k.number;
        }
    }
    p.setPen(Qt::NoPen);
    for (int t = 0; t < 3; ++t) {
        const qreal a = area::kLeft + bounds[t] * step + (t > 0 ? 1.0 : 0.0);
        const qreal b = area::kLeft + bounds[t + 1] * step - (t < 2 ? 1.0 : 0.0);
        p.setBrush(QColor(0xe9, 0xe3, 0xd9));
        p.drawRoundedRect(QRectF(a, y, b - a, 4.0), 2.0, 2.0);
        const qreal filled = std::min(b, area::kLeft + w.number * step);
        if (filled > a) {
            p.setBrush(t + 1 == w.trimester ? colour::kTeal : QColor(0x9c, 0xc1, 0xc0));
            p.drawRoundedRect(QRectF(a, y, filled - a, 4.0), 2.0, 2.0);
        }
    }
}

void DrawFigures(QPainter& p, const Week& w) {
    const qreal top = area::kLowerTop;
    DrawRule(p, top - 2.0);
    if (w.number <= 2) {
        // Ovulation may fall on week 2's last day, so conception is possible by its end.
        const char* const beforeOvulation[] = {"Зачатия ещё нет:", "срок считают", "с первого дня",
                                               "последних месячных."};
        const char* const ovulationWeek[] = {"Зачатие возможно", "к концу недели;",
                                             "срок — с первого дня", "последних месячных."};
        qreal base = top + 15.0;
        for (const char* line : w.number == 1 ? beforeOvulation : ovulationWeek) {
            DrawText(p, TextRole::Body, area::kFiguresLeft, base, QString::fromUtf8(line));
            base += 15.0;
        }
        return;
    }
    const qreal x = area::kFiguresLeft;
    const qreal labelBase = top + 13.0;
    const qreal valueBase = top + 31.0;
    if (!w.lengthCm) {
        DrawText(p, TextRole::Caption, x, labelBase, QStringLiteral("размер"));
        DrawText(p, TextRole::Value, x, valueBase, QStringLiteral("доли мм"));
        return;
    }
    DrawText(p, TextRole::Caption, x, labelBase, LengthLabel(w));
    DrawText(p, TextRole::Value, x, valueBase,
             QString::fromStdString(weektables::LengthText(*w.lengthCm)));
    if (w.weightG) {
        const qreal wx = x + 74.0;
        DrawText(p, TextRole::Caption, wx, labelBase,
                 w.weightExtrapolated || w.newbornWeightG ? QStringLiteral("вес, оценка")
                                                          : QStringLiteral("вес"));
        DrawText(p, TextRole::Value, wx, valueBase,
                 QString::fromStdString(weektables::WeightText(*w.weightG)));
    }
    const QString fundus = FundusText(w.number);
    if (!fundus.isEmpty()) {
        p.setPen(QPen(colour::kRule, 1.0));
        p.drawLine(QPointF(area::kLandmarksRule, top + 4.0),
                   QPointF(area::kLandmarksRule, area::kBottom - 4.0));
    }
    DrawText(p, TextRole::Caption, x, area::kFundusBaseline, fundus);
}

QString ObjectLength(const SizeObject& object) {
    const double cm = object.lengthCm;
    const bool mm = cm < 1.0;
    const double value = mm ? cm * 10.0 : cm;
    const bool whole = std::abs(value - std::round(value)) < 0.05;
    const QString number =
        whole ? QString::number(std::lround(value))
              : QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    return QStringLiteral("%1 %2").arg(number, mm ? QStringLiteral("мм") : QStringLiteral("см"));
}

std::vector<PlacedText> SceneLabelLayout(const ScenePlan& plan, const QRectF& object,
                                         const QRectF& room) {
    std::vector<PlacedText> out;
    const Legend legend = LegendFor(plan);
    out.push_back({TextRole::ZoomMark, legend.markLeft, area::kLegendBaseline, plan.zoom.label(),
                   Align::Left});
    out.push_back(
        {TextRole::Caption, legend.labelLeft, area::kLegendBaseline, plan.bar.label, Align::Left});

    const QString compare = CompareLine(plan);
    if (!compare.isEmpty()) {
        out.push_back({TextRole::Caption, area::kLeft, area::kLabelBaseline, compare, Align::Left});
    }
    // Name over length, each centred under the object as far as its column allows; the name
    // keeps clear of the comparison on its line, the length has its line to itself.
    const qreal from =
        compare.isEmpty()
            ? room.left()
            : std::max(room.left(),
                       area::kLeft + TextWidth(TextRole::Caption, compare) + kLabelGap);
    const auto centred = [&](const QString& s, qreal baseline) {
        const qreal half = TextWidth(TextRole::Caption, s) / 2.0;
        const qreal x = std::clamp(object.center().x(), from + half, area::kRight - half);
        out.push_back({TextRole::Caption, x, baseline, s, Align::Centre});
    };
    centred(plan.object->name, area::kLabelBaseline);
    centred(ObjectLength(*plan.object), area::kSecondLineBaseline);
    out.push_back(
        {TextRole::Caption, area::kLeft, area::kNoteBaseline, SchemeLine(plan), Align::Left});
    if (plan.zoomChanged) {
        // Top right of the scene, where nothing stands in the weeks a zoom changes.
        out.push_back({TextRole::ZoomChange, area::kRight - 2.0, area::kScene.top() + 12.0,
                       QStringLiteral("масштаб ") + ZoomChangeLabel(plan), Align::Right});
    }
    return out;
}

void DrawSceneLabels(QPainter& p, const ScenePlan& plan, const QRectF& object, const QRectF& room) {
    const Legend legend = LegendFor(plan);
    const qreal y = area::kLegendBaseline - 4.5;
    const qreal left = legend.barLeft;
    const qreal right = legend.barLeft + legend.barPx;
    p.setPen(QPen(colour::kInk, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.setPen(QPen(colour::kInk, 1.0));
    p.drawLine(QPointF(left + 0.5, y - 3.5), QPointF(left + 0.5, y + 3.5));
    p.drawLine(QPointF(right - 0.5, y - 3.5), QPointF(right - 0.5, y + 3.5));
    for (const PlacedText& t : SceneLabelLayout(plan, object, room)) {
        if (t.role == TextRole::ZoomChange) {
            DrawPill(p, t.role, t.x, t.baseline, t.text, t.align);
        } else {
            DrawText(p, t.role, t.x, t.baseline, t.text, t.align);
        }
    }
}

std::vector<PlacedText> WeightAxisLabels(int firstWeek) {
    const QRectF plot = WeightPlot();
    const auto xOf = [&](double week) { return WeekX(plot, firstWeek, week); };
    // Weeks only: a weight beside the plot sat on the row of the last weeks' dots and read as
    // theirs. The week's own weight stands in the figures above.
    std::vector<PlacedText> out;
    for (int wk = 10; wk <= kLastContentWeek; wk += 10) {
        if (wk >= firstWeek) {
            const qreal x = std::round(xOf(wk)) + 0.5;
            const QString label = wk + 10 > kLastContentWeek ? QStringLiteral("%1 нед.").arg(wk)
                                                             : QString::number(wk);
            // The unit trails the last number, so the number itself stays under its tick.
            const qreal left = x - TextWidth(TextRole::Caption, QString::number(wk)) / 2.0;
            // Baseline above the bottom line by the descent of «д».
            out.push_back({TextRole::Caption, left, area::kBottom - 3.5, label, Align::Left});
        }
    }
    return out;
}

void DrawWeightCurve(QPainter& p, const std::vector<Week>& weeks, const Week& w) {
    if (!w.weightG) {
        return;
    }
    int first = kLastContentWeek;
    for (const Week& k : weeks) {
        if (k.weightG) {
            first = std::min(first, k.number);
        }
    }
    const QRectF plot = WeightPlot();
    const double maxG = 4000.0;
    const auto xOf = [&](double week) { return WeekX(plot, first, week); };
    const auto yOf = [&](double g) { return plot.bottom() - g / maxG * plot.height(); };

    for (const PlacedText& t : WeightAxisLabels(first)) {
        DrawText(p, t.role, t.x, t.baseline, t.text, t.align);
    }
    p.setPen(QPen(QColor(0xd8, 0xd0, 0xc4), 1.0));
    for (int kg = 2; kg <= 4; kg += 2) {
        const qreal gy = std::round(yOf(kg * 1000.0)) + 0.5;
        p.drawLine(QPointF(plot.left(), gy), QPointF(plot.right(), gy));
    }
    p.setPen(QPen(QColor(0x8a, 0x94, 0x98), 1.0));
    p.drawLine(QPointF(plot.left(), plot.bottom() + 0.5),
               QPointF(plot.right(), plot.bottom() + 0.5));
    for (int wk = 10; wk <= kLastContentWeek; wk += 10) {
        if (wk >= first) {
            const qreal x = std::round(xOf(wk)) + 0.5;
            p.drawLine(QPointF(x, plot.bottom() + 1.0), QPointF(x, plot.bottom() + 2.0));
        }
    }

    QPainterPath curve;
    for (const Week& k : weeks) {
        if (!k.weightG) {
            continue;
        }
        const QPointF pt(xOf(k.number), yOf(*k.weightG));
        if (curve.elementCount() == 0) {
            curve.moveTo(pt);
        } else {
            curve.lineTo(pt);
        }
    }
    QPainterPath filled = curve;
    filled.lineTo(curve.currentPosition().x(), plot.bottom());
    filled.lineTo(plot.left(), plot.bottom());
    filled.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour::kTeal.red(), colour::kTeal.green(), colour::kTeal.blue(), 40));
    p.drawPath(filled);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::kTeal, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curve);

    const QPointF at(xOf(w.number), yOf(*w.weightG));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(colour::kRoseDark);
    p.drawEllipse(at, 3.5, 3.5);
}

}  // namespace weekpictures
