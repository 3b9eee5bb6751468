// The familiar objects beside the child, drawn simply, standing, their long side to scale.

#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace weekpictures {

bool CanDrawObject(const QString& drawing);

// Its height `lengthPx`, standing on the bottom of `room`, centred
// across it. Returns the box drawn.
QRectF ObjectBox(const QString& drawing, double lengthPx, const QRectF& room);
void DrawObject(QPainter& p, const QString& drawing, double lengthPx, const QRectF& room);

}  // namespace weekpictures
