// One week's card: the picture and the words that describe it.

#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

#include "tools/week_pictures/layout.h"
#include "tools/week_pictures/week_table.h"

namespace weekpictures {

// From week 14 the pale outline of the child stretched out stands at the left of the object's
// area, its feet on the same ground as the object; the object stands in the room left beside it.
QPointF StretchedFeet(const ScenePlan& plan);
QRectF ObjectRoom(const ScenePlan& plan);

// `plan` is null for weeks 1 to 4, which have no size yet. `scale` 2 draws the same card at
// twice the resolution, for screens with more pixels to the inch.
QImage RenderWeek(const std::vector<Week>& weeks, const Week& w, const ScenePlan* plan,
                  int scale = 1);

// A short Russian description for those who cannot see the picture: the week, the figures as
// printed, what is drawn, the size comparison.
QString DescribeWeek(const Week& w, const ScenePlan* plan);

}  // namespace weekpictures
