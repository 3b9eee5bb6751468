// Contrast as a reader sees it: measured on rendered strokes, where antialiasing thins the ink
// of small type below its nominal colour.

#pragma once

#include <QImage>
#include <QString>

#include "tools/week_pictures/palette.h"

namespace weekpictures {

// The median, over the pixels whose colour differs visibly from `ground` (1.5:1 or more), of
// their contrast with it; 1 when nothing is drawn.
double StrokeContrast(const QImage& image, const QColor& ground);

// `s` in `style` on the style's ground, at the card's scale.
QImage TextSample(const TextStyle& style, const QString& s);

}  // namespace weekpictures
