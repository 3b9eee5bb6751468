// Where everything sits on the 255 x 327 card, and the scale each week is drawn at.

#pragma once

#include "tools/week_pictures/week_table.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace weekpictures {

constexpr int kWidth = 255;
constexpr int kHeight = 327;

// A life-size centimetre on a 96 dpi screen.
constexpr double kPixelsPerCmLifeSize = 96.0 / 2.54;

namespace area {
constexpr qreal left = 14.0;
constexpr qreal right = 241.0;
inline const QRectF scene(12.0, 52.0, 231.0, 160.0);
inline const QRectF womb(12.0, 54.0, 152.0, 136.0);    // the baby and what holds it
inline const QRectF object(164.0, 54.0, 83.0, 132.0);  // the familiar object, standing
constexpr qreal objectNameBaseline = 199.0;
constexpr qreal zoomBaseline = 205.0;
constexpr qreal figuresTop = 214.0;
constexpr qreal bottomTop = 270.0;  // the mother and the weight curve
}  // namespace area

// "×5" draws five times life size, "1:8" an eighth of it.
struct Zoom {
    int times = 1;
    int oneIn = 1;
    double pixelsPerCm() const { return kPixelsPerCmLifeSize * times / oneIn; }
    QString label() const;
    bool operator==(const Zoom&) const = default;
};

// The scale bar beside the zoom mark: a round length between 20 and 60 pixels.
struct ScaleBar {
    double cm = 0.0;
    QString label;
};

struct ScenePlan {
    int week = 0;
    Zoom zoom;
    bool zoomChanged = false;      // a new stage: the card says so
    double lengthPx = 0.0;         // the week's length figure at this zoom
    double sittingHeightCm = 0.0;  // crown to rump, what the curled drawing spans
    const SizeObject* object = nullptr;
    double objectPx = 0.0;
    ScaleBar bar;
};

// Crown-rump length for the drawing: the figure itself up to week 13, then a share of the
// crown-heel length that rises from 0.59 (Robinson's 8.5 cm against 14.4 cm at week 14) to
// two thirds at birth.
double sittingHeightCm(const Week& w);

// One plan per week that has a length (weeks 5 to 42), in order.
std::vector<ScenePlan> planScenes(const std::vector<Week>& weeks,
                                  const std::vector<SizeObject>& objects);

}  // namespace weekpictures
