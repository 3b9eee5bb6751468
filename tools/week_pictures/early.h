// Weeks 1 to 7: the cycle, the dividing egg, implantation, the embryonic disc, the early embryo.

#pragma once

#include "tools/week_pictures/layout.h"

#include <QPainter>

namespace weekpictures {

// Weeks 1 and 2 have no embryo yet: the days of the cycle the week covers.
void drawCycle(QPainter& p, int week);

// Week 3: the fertilised egg dividing; week 4: the blastocyst burrowing into the lining.
void drawConception(QPainter& p);
void drawImplantation(QPainter& p);

// Week 5: the flat disc between amniotic cavity and yolk sac; weeks 6-7: the curved embryo with
// limb buds. Drawn at the plan's zoom: the disc or the embryo spans plan.lengthPx.
void drawEmbryo(QPainter& p, const ScenePlan& plan);

}  // namespace weekpictures
