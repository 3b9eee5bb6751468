// Text on the card, always in one of the palette's styles.

#pragma once

#include <QPainter>
#include <QString>

#include "tools/week_pictures/palette.h"

namespace weekpictures {

enum class Align { Left, Centre, Right };

qreal TextWidth(TextRole role, const QString& s);

// `x` is the left edge, the centre or the right edge by `align`; `baseline` the text's baseline.
void DrawText(QPainter& p, TextRole role, qreal x, qreal baseline, const QString& s,
              Align align = Align::Left);

// Pill-shaped ground of the style's colour behind the text, as for the trimester.
QRectF DrawPill(QPainter& p, TextRole role, qreal x, qreal baseline, const QString& s,
                Align align = Align::Left);

}  // namespace weekpictures
