// Weeks 1 to 5: the cycle, the dividing egg, implantation, the embryonic disc.

#pragma once

#include <QPainter>

#include "tools/week_pictures/layout.h"

namespace weekpictures {

// Weeks 1 and 2 have no embryo yet: the days of the cycle the week covers.
void DrawCycle(QPainter& p, int week);

// Week 3: the fertilised egg dividing; week 4: the blastocyst burrowing into the lining.
void DrawConception(QPainter& p);
void DrawImplantation(QPainter& p);

// Week 5: the flat disc between amniotic cavity and yolk sac, spanning plan.lengthPx.
void DrawEmbryonicDisc(QPainter& p, const ScenePlan& plan);

}  // namespace weekpictures
