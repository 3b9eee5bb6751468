// From week 8: the child in the amniotic sac (to week 13) or the womb (from week 14), with the
// cord to the placenta. The child is drawn to the plan's zoom; sac and womb only frame it.

#pragma once

#include "tools/week_pictures/baby.h"
#include "tools/week_pictures/layout.h"

#include <QPainter>

namespace weekpictures {

struct FetusPlacement {
    BabyProportions proportions;
    QTransform transform;
    QRectF bounds;
};

FetusPlacement placeFetus(const ScenePlan& plan);

void drawFetusScene(QPainter& p, const ScenePlan& plan);

}  // namespace weekpictures
