// The child from week 6 in the drawing of its stage (art/), placed and sized by the week's
// crown-rump length; from week 15 also stretched out, crown to heel, beside the object.

#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

namespace weekpictures {

// The keyframe drawing for a week: the embryo by stage in weeks 6-9, the fetus curled, and from
// week 32 head down.
QString ChildArtFor(int week);

struct ChildPlacement {
    QString art;
    QString element;    // the part of the drawing this week shows; all of it if empty
    QTransform toCard;  // the drawing's coordinates onto the card
    QRectF bounds;      // the drawing's view box on the card
    QPointF navel;      // where the cord leaves the body
    QPointF cordExit;   // where the cord, leaving the belly, comes clear of the body
};

// The drawing scaled so that crown to rump spans `crownRumpPx`, its view box centred on `centre`.
ChildPlacement PlaceChild(int week, double crownRumpPx, const QPointF& centre);

// The stretched-out child `heightPx` tall, its heels at `feet`; the box it fills.
QRectF StretchedBox(int week, double heightPx, const QPointF& feet);
// The figure with a crown-to-heel bracket beside it.
void DrawStretched(QPainter& p, int week, double heightPx, const QPointF& feet);

}  // namespace weekpictures
