// The parts of a card that are type and charts: frame, header, figures, zoom mark, weight curve.

#pragma once

#include "tools/week_pictures/layout.h"
#include "tools/week_pictures/week_table.h"

#include <QPainter>

#include <vector>

namespace weekpictures {

void drawCardFrame(QPainter& p);
void drawHeader(QPainter& p, const Week& w);
void drawFigures(QPainter& p, const Week& w);
void drawZoomMark(QPainter& p, const ScenePlan& plan);
void drawObjectName(QPainter& p, const QString& name);

// Weight by week, from the first week with a weight, with this week marked; nothing before.
void drawWeightCurve(QPainter& p, const std::vector<Week>& weeks, const Week& w);

}  // namespace weekpictures
