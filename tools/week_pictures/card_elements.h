// The parts of a card that are type and charts: frame, header, figures, zoom mark, weight curve.

#pragma once

#include <QPainter>

#include <vector>

#include "tools/week_pictures/layout.h"
#include "tools/week_pictures/text.h"
#include "tools/week_pictures/week_table.h"

namespace weekpictures {

void DrawCardFrame(QPainter& p);
// Under the title: the completed weeks this week covers, as the age label and the doctor say
// them («срок 36 нед. 0–6 дн.»); empty for weeks 1 and 2.
QString RangeLine(const Week& w);
// Under the scene: what the picture compares from week 15, when the stretched child stands
// beside the object (empty before), and what is not to scale.
QString CompareLine(const ScenePlan& plan);
QString SchemeLine(const ScenePlan& plan);
// Over the length in the figures: what it is measured to («рост», «длина до копчика»).
QString LengthLabel(const Week& w);
// «30 см», «3,5 мм»: the object's length as its label prints it.
QString ObjectLength(const SizeObject& object);

void DrawHeader(QPainter& p, const std::vector<Week>& weeks, const Week& w);
void DrawFigures(QPainter& p, const Week& w);
// A word on the card and where it goes.
struct PlacedText {
    TextRole role;
    qreal x;
    qreal baseline;
    QString text;
    Align align;
};

// At least this far apart on one line: two words that belong to different things.
constexpr qreal kLabelGap = 8.0;

// The scene's words: the zoom mark and scale bar's label right of the range line; under the
// scene the comparison, the object's name over its length under `object`, kept within `room`
// (the object's column, clear of the stretched child), what is a scheme; on a new zoom, from
// what to what, top right.
std::vector<PlacedText> SceneLabelLayout(const ScenePlan& plan, const QRectF& object,
                                         const QRectF& room);
void DrawSceneLabels(QPainter& p, const ScenePlan& plan, const QRectF& object, const QRectF& room);

// The weight curve's plot, under the fundus line, its week labels on the bottom line.
QRectF WeightPlot();

// The weight axis's words: the weeks under the ticks, the last with its unit.
std::vector<PlacedText> WeightAxisLabels(int firstWeek);

// Weight by week, from the first week with a weight, with this week marked; nothing before.
void DrawWeightCurve(QPainter& p, const std::vector<Week>& weeks, const Week& w);

}  // namespace weekpictures
