#include "tools/week_pictures/mother.h"

#include <array>

#include "tools/week_pictures/art.h"
#include "tools/week_pictures/layout.h"
#include "tools/week_pictures/palette.h"
#include "tools/week_pictures/text.h"

namespace weekpictures {

namespace {

constexpr int kDropWeek = 38;

// The first week of each drawn stage of the belly; the file is art/mother_<week>.svg.
constexpr std::array kBellyStages{1, kFirstLandmarkWeek, 18, 22, 26, 30, 34, kDropWeek};

}  // namespace

QString FundusText(int week) {
    if (week < kFirstLandmarkWeek) {
        return {};
    }
    if (week < 17) {
        return QStringLiteral("дно матки над лобком");
    }
    if (week < 21) {
        return QStringLiteral("дно матки ниже пупка");
    }
    if (week < kDropWeek) {
        // In centimetres about the completed weeks, within 2 cm, on every day of the week.
        return QStringLiteral("дно матки около %1 см (±2)").arg(week - 1);
    }
    // What holds to the last week; where to go after the due date is the help block's to say.
    return QStringLiteral("живот может опуститься");
}

QString MotherArtFor(int week) {
    int stage = kBellyStages.front();
    for (int first : kBellyStages) {
        if (week >= first) {
            stage = first;
        }
    }
    return QStringLiteral("mother_%1").arg(stage, 2, 10, QLatin1Char('0'));
}

void DrawMother(QPainter& p, int week) {
    const QString art = MotherArtFor(week);
    const QRectF view = ArtViewBox(art);
    const qreal scale = kMotherHeightPx / view.height();
    const QPointF origin(area::kLeft + 2.0, area::kLowerTop + 1.0);
    const QTransform toCard = QTransform::fromTranslate(-view.left(), -view.top()) *
                              QTransform::fromScale(scale, scale) *
                              QTransform::fromTranslate(origin.x(), origin.y());
    DrawArt(p, art, toCard);
    if (week < kFirstLandmarkWeek) {
        return;
    }

    // The landmarks: a tick at the front of the body, a leader to the word beside it.
    struct Mark {
        const char* id;
        QString word;
        qreal baseline;
    };
    const qreal labelX = area::kLeft + 30.0;
    const Mark marks[] = {
        {"ribs", QStringLiteral("рёбра"), area::kLowerTop + 24.0},
        {"navel", QStringLiteral("пупок"), area::kLowerTop + 40.0},
        {"pubis", QStringLiteral("лобок"), area::kLowerTop + 56.0},
    };
    for (const Mark& m : marks) {
        const QPointF at = toCard.map(ArtAnchor(art, QLatin1String(m.id)).value_or(QPointF()));
        const QPointF tickEnd = at + QPointF(4.0, 0.0);
        p.setPen(QPen(colour::kInk, 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(at, tickEnd);
        p.setPen(QPen(colour::kCardEdge, 0.8));
        p.drawLine(tickEnd, QPointF(labelX - 3.0, m.baseline - 4.0));
        DrawText(p, TextRole::Caption, labelX, m.baseline, m.word);
    }
}

}  // namespace weekpictures
