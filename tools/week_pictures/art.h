// The drawings of the child and the mother: SVG files in art/, compiled in as resources and
// rendered through the painter, so every curve is flattened at the pixel scale it lands on.

#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

namespace weekpictures {

// Whether the drawing is there and parses; the generator checks every one before it draws.
bool ArtLoads(const QString& name);

// The drawing's own coordinates: its view box, the area the file draws in.
QRectF ArtViewBox(const QString& name);

// The centre of an unpainted marker element (`crown`, `rump`, `navel`, `cordExit`) in the
// drawing's coordinates; none if the drawing has no such element.
std::optional<QPointF> ArtAnchor(const QString& name, const QString& id);

// Draws the whole drawing, or only the element `elementId`, with `toCard` mapping the drawing's
// coordinates onto the card.
void DrawArt(QPainter& p, const QString& name, const QTransform& toCard,
             const QString& elementId = {});

}  // namespace weekpictures
