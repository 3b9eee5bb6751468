#include "tools/week_pictures/week_card.h"

#include <QPainter>

#include "core/timeline.h"
#include "tools/week_pictures/card_elements.h"
#include "tools/week_pictures/child.h"
#include "tools/week_pictures/early.h"
#include "tools/week_pictures/mother.h"
#include "tools/week_pictures/objects.h"
#include "tools/week_pictures/palette.h"
#include "tools/week_pictures/womb.h"
#include "tools/week_tables/figures.h"

namespace weekpictures {

namespace {

QString ZoomWords(const ScenePlan& plan) {
    return plan.zoomChanged ? QStringLiteral("Масштаб сменился: %1.").arg(ZoomChangeLabel(plan))
                            : QStringLiteral("Масштаб %1.").arg(plan.zoom.label());
}

QString MotherWords(int week) {
    const QString fundus = FundusText(week);
    if (fundus.isEmpty()) {
        return QStringLiteral("Силуэт мамы: живот ещё плоский.");
    }
    return QStringLiteral("Силуэт мамы с маткой внутри и отметками рёбер, пупка и лобка: %1.")
        .arg(fundus);
}

}  // namespace

QPointF StretchedFeet(const ScenePlan& plan) {
    const QRectF box = StretchedBox(plan.week, plan.lengthPx, QPointF());
    // Room on the left for the crown-to-heel bracket.
    return {plan.objectArea.left() + box.width() / 2.0 + 6.0, plan.objectArea.bottom()};
}

QRectF ObjectRoom(const ScenePlan& plan) {
    if (!plan.crownHeel) {
        return plan.objectArea;
    }
    const QRectF stretched = StretchedBox(plan.week, plan.lengthPx, StretchedFeet(plan));
    return plan.objectArea.adjusted(stretched.right() + 6.0 - plan.objectArea.left(), 0.0, 0.0,
                                    0.0);
}

QImage RenderWeek(const std::vector<Week>& weeks, const Week& w, const ScenePlan* plan, int scale) {
    QImage img(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    // The painter then works in the card's own 255 x 327 units.
    img.setDevicePixelRatio(scale);
    img.fill(colour::kWindow);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        DrawCardFrame(p);
        DrawHeader(p, weeks, w);
        if (w.number <= 2) {
            DrawCycle(p, w.number);
        } else if (w.number == 3) {
            DrawConception(p);
        } else if (!plan) {
            DrawImplantation(p);
        } else {
            if (w.number == 5) {
                DrawEmbryonicDisc(p, *plan);
            } else {
                DrawChildScene(p, *plan);
            }
            if (plan->crownHeel) {
                DrawStretched(p, w.number, plan->lengthPx, StretchedFeet(*plan));
            }
            const QRectF room = ObjectRoom(*plan);
            DrawObject(p, plan->object->drawing, plan->objectPx, room);
            DrawSceneLabels(p, *plan, ObjectBox(plan->object->drawing, plan->objectPx, room), room);
        }
        DrawFigures(p, w);
        DrawMother(p, w.number);
        DrawWeightCurve(p, weeks, w);
    }
    // Fixed 96 dpi so the header never depends on the machine.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
}

QString DescribeWeek(const Week& w, const ScenePlan* plan) {
    const QString head = QStringLiteral("Неделя %1. ").arg(w.number);
    if (w.number <= 2) {
        return head + QStringLiteral(
                          "Схема цикла: отмечены дни %1–%2, месячные и овуляция. %3"
                          "срок считают с первого дня последних месячных. %4")
                          // The cycle's days are counted from 1, the term's from 0.
                          .arg(lumerata::timeline::FirstDayOfWeek(w.number) + 1)
                          .arg(lumerata::timeline::LastDayOfWeek(w.number) + 1)
                          .arg(w.number == 1 ? QStringLiteral("Зачатия ещё нет: ")
                                             : QStringLiteral("Зачатие возможно к концу недели; "))
                          .arg(MotherWords(w.number));
    }
    if (w.number == 3) {
        return head +
               QStringLiteral(
                   "Схема: яйцеклетка и сперматозоиды, рядом стрелки к первым делениям "
                   "оплодотворённой клетки, на две и на четыре; зачатие обычно около этих "
                   "дней. "
                   "Размер — доли миллиметра. ") +
               MotherWords(w.number);
    }
    if (!plan || !w.lengthCm) {
        return head +
               QStringLiteral(
                   "Схема: зародыш, полый шарик клеток, касается слизистой оболочки "
                   "матки, врастает в неё и к концу недели погружается целиком. Размер — "
                   "доли миллиметра. ") +
               MotherWords(w.number);
    }
    const QString length = QString::fromStdString(weektables::LengthText(*w.lengthCm));
    const QString weight =
        w.weightG ? QStringLiteral(" и весом около %1")
                        .arg(QString::fromStdString(weektables::WeightText(*w.weightG)))
                  : QString();
    QString what;
    if (w.number == 5) {
        what = QStringLiteral(
                   "Зародыш длиной около %1 — плоский диск на желточном мешке, вид со "
                   "спины")
                   .arg(length);
    } else if (w.number <= 7) {
        what = QStringLiteral(
                   "Зародыш длиной около %1, %2, вдоль спины сомиты; толстая ножка идёт от "
                   "живота к будущей плаценте; в плодном пузыре")
                   .arg(length, w.number == 6
                                    ? QStringLiteral("слегка изогнутый, под головой выпуклость "
                                                     "сердца")
                                    : QStringLiteral("изогнутый дугой, голова у выпуклости "
                                                     "сердца, хвостик, зачатки ручек и ножек"));
    } else if (w.number <= 9) {
        what =
            QStringLiteral(
                "Зародыш длиной около %1 от темени до копчика: крупная голова %2, хвостик; "
                "в плодном пузыре, пуповина идёт к плаценте")
                .arg(length, w.number == 8
                                 ? QStringLiteral("с едва заметным тёмным пятном глаза, пластинки "
                                                  "кистей")
                                 : QStringLiteral("с тёмным глазом, на пластинках кистей видны "
                                                  "очертания будущих пальцев"));
    } else if (!w.crownHeel) {
        what = QStringLiteral(
                   "Плод длиной около %1 от темени до копчика%2: голова, шея, туловище, "
                   "ручки и ножки; %3, пуповина идёт к плаценте")
                   .arg(length, weight,
                        w.number <= kLastSacWeek ? QStringLiteral("в плодном пузыре")
                                                 : QStringLiteral("в матке"));
    } else {
        what =
            QStringLiteral("Ребёнок ростом около %1%2%3, %4; пуповина идёт к плаценте")
                .arg(length,
                     plan->measureChanged ? QStringLiteral(" (теперь от темени до пяток)")
                                          : QString(),
                     weight,
                     w.number >= 32 ? QStringLiteral("в матке головкой вниз, спинкой вдоль стенки")
                                    : QStringLiteral("свернувшийся в матке"));
    }
    const QString beside = plan->crownHeel
                               ? QStringLiteral("; рядом для сравнения — он же во весь рост и %1. ")
                               : QStringLiteral("; рядом для сравнения — %1. ");
    return head + what + beside.arg(plan->object->name) + ZoomWords(*plan) + QLatin1Char(' ') +
           MotherWords(w.number);
}

}  // namespace weekpictures
