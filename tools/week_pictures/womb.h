// From week 6: the child in the amniotic sac (to week 13) or the womb (from week 14), with the
// cord to the placenta from week 8. The child is drawn to the plan's zoom; sac and womb are a
// scheme that frames it, and the card says so.

#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "tools/week_pictures/child.h"
#include "tools/week_pictures/layout.h"

namespace weekpictures {

ChildPlacement PlaceChildInScene(const ScenePlan& plan);

// The amniotic sac's box in weeks 6-13; empty from week 14.
QRectF SacBox(const ScenePlan& plan);

// The cord from the navel, over the body, to the placenta, in card coordinates; empty before
// week 8, when the embryo still hangs on its connecting stalk.
QPainterPath CordPath(const ScenePlan& plan);

void DrawChildScene(QPainter& p, const ScenePlan& plan);

}  // namespace weekpictures
