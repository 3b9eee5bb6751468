#pragma once

#include <QImage>
#include <QString>

// The true-colour image of an icon file (which also holds a 256-colour one for old screens) that
// shows `size` pixels sharpest on a screen of the given pixel ratio: the smallest that has at
// least as many device pixels, or else the largest, with its own ratio set so that it covers
// `size` pixels.
QImage LoadTrueColourIcon(const QString& fileName, int size, qreal screenPixelRatio);
