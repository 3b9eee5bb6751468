#include "tools/week_pictures/child.h"

#include <array>
#include <cmath>

#include "tools/week_pictures/art.h"
#include "tools/week_pictures/palette.h"

namespace weekpictures {

namespace {

struct Keyframe {
    int firstWeek;
    const char* art;
    const char* element = "";  // the part of the drawing to draw; all of it if empty
};

// Weeks 6-9 one drawing a week, by Carnegie stage; then the fetal period in a few poses. Week 28
// draws its pose without the open eyes, which weeks 29-31 add.
constexpr std::array kChildKeyframes{
    Keyframe{6, "embryo_6"},  Keyframe{7, "embryo_7"},   Keyframe{8, "embryo_8"},
    Keyframe{9, "embryo_9"},  Keyframe{10, "fetus_10"},  Keyframe{12, "fetus_12"},
    Keyframe{15, "fetus_15"}, Keyframe{22, "fetus_22"},  Keyframe{28, "fetus_28", "figure"},
    Keyframe{29, "fetus_28"}, Keyframe{32, "head_down"},
};

// The stretched-out figure: lean to week 27, filled out from week 28.
constexpr std::array kStretchedKeyframes{Keyframe{15, "stretched_15"},
                                         Keyframe{28, "stretched_28"}};

template <std::size_t N>
const Keyframe& FrameFor(const std::array<Keyframe, N>& frames, int week) {
    const Keyframe* frame = &frames.front();
    for (const Keyframe& k : frames) {
        if (week >= k.firstWeek) {
            frame = &k;
        }
    }
    return *frame;
}

template <std::size_t N>
QString ArtFor(const std::array<Keyframe, N>& frames, int week) {
    return QString::fromLatin1(FrameFor(frames, week).art);
}

}  // namespace

QString ChildArtFor(int week) {
    return ArtFor(kChildKeyframes, week);
}

ChildPlacement PlaceChild(int week, double crownRumpPx, const QPointF& centre) {
    ChildPlacement c;
    c.art = ChildArtFor(week);
    c.element = QString::fromLatin1(FrameFor(kChildKeyframes, week).element);
    const QPointF crown = ArtAnchor(c.art, QStringLiteral("crown")).value_or(QPointF());
    const QPointF rump = ArtAnchor(c.art, QStringLiteral("rump")).value_or(QPointF(0.0, 1.0));
    const QPointF span = crown - rump;
    const double scale = crownRumpPx / std::hypot(span.x(), span.y());
    const QRectF box = ArtViewBox(c.art);
    c.toCard = QTransform::fromTranslate(-box.center().x(), -box.center().y()) *
               QTransform::fromScale(scale, scale) *
               QTransform::fromTranslate(centre.x(), centre.y());
    c.bounds = c.toCard.mapRect(box);
    c.navel = c.toCard.map(ArtAnchor(c.art, QStringLiteral("navel")).value_or(box.center()));
    c.cordExit = c.toCard.map(ArtAnchor(c.art, QStringLiteral("cordExit")).value_or(box.center()));
    return c;
}

QRectF StretchedBox(int week, double heightPx, const QPointF& feet) {
    const QRectF box = ArtViewBox(ArtFor(kStretchedKeyframes, week));
    const double width = box.width() * heightPx / box.height();
    return {feet.x() - width / 2.0, feet.y() - heightPx, width, heightPx};
}

void DrawStretched(QPainter& p, int week, double heightPx, const QPointF& feet) {
    const QString art = ArtFor(kStretchedKeyframes, week);
    const QRectF view = ArtViewBox(art);
    const QRectF box = StretchedBox(week, heightPx, feet);
    const QTransform toCard =
        QTransform::fromTranslate(-view.left(), -view.top()) *
        QTransform::fromScale(box.width() / view.width(), box.height() / view.height()) *
        QTransform::fromTranslate(box.left(), box.top());
    DrawArt(p, art, toCard);

    // The bracket from crown to heel, its ticks turned away from the figure.
    const qreal x = std::round(box.left()) - 3.5;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour::kStretchedEdge, 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    p.drawLine(QPointF(x - 3.0, box.top() + 0.5), QPointF(x, box.top() + 0.5));
    p.drawLine(QPointF(x - 3.0, box.bottom() - 0.5), QPointF(x, box.bottom() - 0.5));
    p.restore();
}

}  // namespace weekpictures
