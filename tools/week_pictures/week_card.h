// One week's card: the picture and the words that describe it.

#pragma once

#include "tools/week_pictures/layout.h"
#include "tools/week_pictures/week_table.h"

#include <QImage>
#include <QString>

#include <vector>

namespace weekpictures {

// `plan` is null for weeks 1 to 4, which have no size yet.
QImage renderWeek(const std::vector<Week>& weeks, const Week& w, const ScenePlan* plan);

// A short Russian description for those who cannot see the picture: the week, the figures as
// printed, what is drawn, the size comparison.
QString describeWeek(const Week& w, const ScenePlan* plan);

}  // namespace weekpictures
