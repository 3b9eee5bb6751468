// Where everything sits on the 255 x 327 card, and the scale each week is drawn at.

#pragma once

#include <QRectF>
#include <QString>

#include <vector>

#include "tools/week_pictures/week_table.h"

namespace weekpictures {

constexpr int kWidth = 255;
constexpr int kHeight = 327;

// The child lies in the amniotic sac to week 13 and is drawn in the womb from week 14.
constexpr int kLastSacWeek = 13;

// A life-size centimetre on a 96 dpi screen.
constexpr double kPixelsPerCmLifeSize = 96.0 / 2.54;

namespace area {
constexpr qreal kLeft = 14.0;
constexpr qreal kRight = 241.0;
constexpr qreal kTitleBaseline = 33.0;
constexpr qreal kRangeBaseline = 50.0;  // the completed weeks the week covers
constexpr qreal kProgressTop = 55.0;
inline const QRectF kScene(12.0, 62.0, 231.0, 128.0);
inline const QRectF kWomb(12.0, 62.0, 124.0, 128.0);  // the baby and what holds it
// Stretched outline and object, standing; from 1:16 it begins further left (ScenePlan).
constexpr qreal kObjectLeft = 140.0;
inline const QRectF kObject(kObjectLeft, 62.0, 103.0, 128.0);
constexpr qreal kLegendBaseline = kRangeBaseline;  // zoom mark and scale bar, right of the range
// The three lines under the scene: what the picture compares, with the object's name under the
// object; the object's length, alone on its line so it is never read with other words; what is
// not to scale.
constexpr qreal kLabelBaseline = 202.0;
constexpr qreal kSecondLineBaseline = 215.0;
constexpr qreal kNoteBaseline = 228.0;
constexpr qreal kLowerTop = 235.0;  // the mother, the figures, the weight
constexpr qreal kFiguresLeft = 86.0;
// Between the mother's landmarks and the figures, a rule from week 13, so «пупок» is never read
// with the fundus line beside it.
constexpr qreal kLandmarksRule = 80.5;
constexpr qreal kFundusBaseline = kLowerTop + 44.0;  // where the womb's top is
// Nothing drawn lower: 10 clear pixel rows above the border line at 323.5, as on the other sides.
constexpr qreal kBottom = 313.0;
}  // namespace area

// "5:1" draws five times life size, "1:8" an eighth of it, as drawings write scales.
struct Zoom {
    int times = 1;
    int oneIn = 1;
    double pixelsPerCm() const { return kPixelsPerCmLifeSize * times / oneIn; }
    QString label() const;
    bool operator==(const Zoom&) const = default;
};

// The scale bar after the zoom mark: a round length of at most 40 pixels.
struct ScaleBar {
    double cm = 0.0;
    QString label;
};

struct ScenePlan {
    int week = 0;
    Zoom zoom;
    bool zoomChanged = false;      // a new stage: the card says so, from what to what
    Zoom previousZoom;             // the zoom of the week before
    double lengthPx = 0.0;         // the week's length figure at this zoom
    bool crownHeel = false;        // the figure is crown to heel: the stretched outline shows it
    bool measureChanged = false;   // the first crown-heel week, after crown-rump
    double sittingHeightCm = 0.0;  // crown to rump, what the curled drawing spans
    QRectF objectArea;             // where the stretched outline and the object stand
    const SizeObject* object = nullptr;  // null when the table has too few objects for the weeks
    double objectPx = 0.0;
    ScaleBar bar;
};

// «1:10 → 1:15»: the zoom change as the card shows it.
QString ZoomChangeLabel(const ScenePlan& plan);

// Crown-rump length for the drawing: the figure itself up to week 13, then a share of the
// crown-heel length that rises from 0.59 (Robinson's 8.5 cm against 14.4 cm at week 14) to
// two thirds at birth.
double SittingHeightCm(const Week& w);

// One plan per week that has a length (weeks 5 to 42), in order.
std::vector<ScenePlan> PlanScenes(const std::vector<Week>& weeks,
                                  const std::vector<SizeObject>& objects);

}  // namespace weekpictures
