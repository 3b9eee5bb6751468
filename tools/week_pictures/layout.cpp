#include "tools/week_pictures/layout.h"

#include <algorithm>
#include <array>

namespace weekpictures {

namespace {

struct Stage {
    int firstWeek;
    Zoom zoom;
    qreal objectLeft = area::kObjectLeft;
};

// Few stages, each a round zoom, chosen so that the baby and the object of the stage's last week
// still fit their areas; within a stage nothing ever shrinks. At 1:16 the womb is smaller and
// the object's area begins nearer to it, so that a broad object (a sheet of A3, a stool) stands
// beside the stretched child at its own proportions.
constexpr std::array kStages{
    Stage{5, {10, 1}}, Stage{6, {3, 1}},   Stage{8, {1, 1}},
    Stage{10, {1, 3}}, Stage{15, {1, 10}}, Stage{26, {1, 16}, 122.0},
};

const Stage& StageFor(int week) {
    const Stage* stage = &kStages.front();
    for (const Stage& s : kStages) {
        if (week >= s.firstWeek) {
            stage = &s;
        }
    }
    return *stage;
}

ScaleBar ScaleBarFor(const Zoom& zoom) {
    static const std::array<ScaleBar, 8> bars{{
        {0.1, QStringLiteral("1 мм")},
        {0.2, QStringLiteral("2 мм")},
        {0.5, QStringLiteral("5 мм")},
        {1.0, QStringLiteral("1 см")},
        {2.0, QStringLiteral("2 см")},
        {5.0, QStringLiteral("5 см")},
        {10.0, QStringLiteral("10 см")},
        {20.0, QStringLiteral("20 см")},
    }};
    ScaleBar chosen = bars.front();
    for (const ScaleBar& b : bars) {
        if (b.cm * zoom.pixelsPerCm() <= 40.0) {
            chosen = b;
        }
    }
    return chosen;
}

}  // namespace

QString Zoom::label() const {
    return QStringLiteral("%1:%2").arg(times).arg(oneIn);
}

QString ZoomChangeLabel(const ScenePlan& plan) {
    return QStringLiteral("%1 → %2").arg(plan.previousZoom.label(), plan.zoom.label());
}

double SittingHeightCm(const Week& w) {
    const double cm = w.lengthCm.value_or(0.0);
    if (!w.crownHeel) {
        return cm;
    }
    const double t = std::clamp((w.number - 14) / 26.0, 0.0, 1.0);
    return cm * (0.59 + (2.0 / 3.0 - 0.59) * t);
}

std::vector<ScenePlan> PlanScenes(const std::vector<Week>& weeks,
                                  const std::vector<SizeObject>& objects) {
    std::vector<double> lengths;
    for (const Week& w : weeks) {
        if (w.lengthCm) {
            lengths.push_back(*w.lengthCm);
        }
    }
    const std::vector<const SizeObject*> chosen = ChooseObjects(objects, lengths);
    std::vector<ScenePlan> plans;
    for (const Week& w : weeks) {
        if (!w.lengthCm) {
            continue;
        }
        ScenePlan p;
        p.week = w.number;
        const Stage& stage = StageFor(w.number);
        p.zoom = stage.zoom;
        p.objectArea = area::kObject.adjusted(stage.objectLeft - area::kObject.left(), 0, 0, 0);
        p.previousZoom = plans.empty() ? p.zoom : plans.back().zoom;
        p.zoomChanged = !(p.previousZoom == p.zoom);
        p.lengthPx = *w.lengthCm * p.zoom.pixelsPerCm();
        p.crownHeel = w.crownHeel;
        p.measureChanged = w.crownHeel && !plans.empty() && !plans.back().crownHeel;
        p.sittingHeightCm = SittingHeightCm(w);
        p.object = chosen[plans.size()];
        p.objectPx = p.object ? p.object->lengthCm * p.zoom.pixelsPerCm() : 0.0;
        p.bar = ScaleBarFor(p.zoom);
        plans.push_back(p);
    }
    return plans;
}

}  // namespace weekpictures
