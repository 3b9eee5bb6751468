// The week pictures: the shared display rule, the scale from week to week, legibility, and the
// JPEG files the build writes.

#include <QByteArray>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/picture_description.h"
#include "core/timeline.h"
#include "core/week_content.h"
#include "tests/support/routing_words.h"
#include "tools/week_pictures/art.h"
#include "tools/week_pictures/card_elements.h"
#include "tools/week_pictures/child.h"
#include "tools/week_pictures/jpeg_file.h"
#include "tools/week_pictures/layout.h"
#include "tools/week_pictures/legibility.h"
#include "tools/week_pictures/mother.h"
#include "tools/week_pictures/objects.h"
#include "tools/week_pictures/palette.h"
#include "tools/week_pictures/week_card.h"
#include "tools/week_pictures/week_table.h"
#include "tools/week_pictures/womb.h"
#include "tools/week_tables/figures.h"

using namespace weekpictures;
using lumerata::timeline::kLastContentWeek;

namespace {

const QString kSizeTable = QStringLiteral(LUMERATA_SIZE_TABLE);
const QString kWeekTexts = QStringLiteral(LUMERATA_WEEK_TEXTS);
const std::string kPictures = LUMERATA_PICTURES;

class WeekPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        m_weeks = ComputeWeeks();
        m_sizes = ReadSizeTable(kSizeTable);
        ASSERT_TRUE(m_sizes.error.isEmpty()) << m_sizes.error.toStdString();
    }
    static std::vector<ScenePlan> plans() { return PlanScenes(m_weeks, m_sizes.objects); }
    static const Week& week(int n) { return m_weeks[n - 1]; }

    static inline std::vector<Week> m_weeks;
    static inline SizeTable m_sizes;
};

// Markers of a JPEG file up to the image data: (marker, payload).
std::vector<std::pair<int, QByteArray>> Markers(const QByteArray& jpeg) {
    std::vector<std::pair<int, QByteArray>> out;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const int marker = static_cast<unsigned char>(jpeg[at + 1]);
        const int length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) |
                           static_cast<unsigned char>(jpeg[at + 3]);
        out.emplace_back(marker, jpeg.mid(at + 4, length - 2));
        if (marker == 0xDA) {
            break;
        }
        at += 2 + length;
    }
    return out;
}

// Rows and columns of `image` inside `within` whose pixels stand out from `ground` (contrast
// 1.1:1 or more, or alpha 128 or more on a transparent image): their bounding box.
QRect InkBox(const QImage& image, const QRect& within, const QColor& ground) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool ink =
                image.hasAlphaChannel() ? c.alpha() >= 128 : ContrastRatio(c, ground) >= 1.1;
            if (ink) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The one shape drawn on a transparent `image`: the longest straight run along its outline, in
// pixels. The outline is found on 720 rays from the shape's centroid, each to a fraction of a
// pixel where the antialiased alpha crosses one half; a run is straight while every point
// between its ends lies within 0.2 px of the chord. A curve flattened at the device's scale has
// none longer than a few pixels; one flattened while the figure was a unit tall shows its
// segments.
double LongestStraightRun(const QImage& image) {
    const auto alpha = [&](const QPointF& at) {
        const int x = static_cast<int>(std::floor(at.x()));
        const int y = static_cast<int>(std::floor(at.y()));
        const auto a = [&](int px, int py) {
            return image.rect().contains(px, py) ? image.pixelColor(px, py).alphaF() : 0.0;
        };
        const double fx = at.x() - x;
        const double fy = at.y() - y;
        return (a(x, y) * (1 - fx) + a(x + 1, y) * fx) * (1 - fy) +
               (a(x, y + 1) * (1 - fx) + a(x + 1, y + 1) * fx) * fy;
    };
    QPointF centre;
    double mass = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double m = image.pixelColor(x, y).alphaF();
            centre += QPointF(x + 0.5, y + 0.5) * m;
            mass += m;
        }
    }
    centre /= mass;
    centre -= QPointF(0.5, 0.5);  // alpha(x, y) samples the pixel's centre
    std::vector<QPointF> outline;
    for (int i = 0; i < 720; ++i) {
        const double angle = i * std::numbers::pi / 360.0;
        const QPointF d(std::cos(angle), std::sin(angle));
        double before = alpha(centre);
        for (double r = 0.25; r < image.width() + image.height(); r += 0.25) {
            const double now = alpha(centre + d * r);
            if (now < 0.5) {
                outline.push_back(centre + d * (r - 0.25 * (0.5 - now) / (before - now)));
                break;
            }
            before = now;
        }
    }
    const std::size_t n = outline.size();
    double longest = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t len = 2; len < n; ++len) {
            const QPointF a = outline[i];
            const QPointF b = outline[(i + len) % n];
            const QPointF ab = b - a;
            const double chord = std::hypot(ab.x(), ab.y());
            bool straight = chord > 0.0;
            for (std::size_t k = 1; straight && k < len; ++k) {
                const QPointF ap = outline[(i + k) % n] - a;
                straight = std::abs(ab.x() * ap.y() - ab.y() * ap.x()) / chord <= 0.2;
            }
            if (!straight) {
                break;
            }
            longest = std::max(longest, chord);
        }
    }
    return longest;
}

// The ink of `s` as drawn at `baseline`, in card pixels.
QRectF TextInk(TextRole role, qreal x, qreal baseline, const QString& s, Align align) {
    const QRectF ink = QFontMetricsF(FontFor(role)).tightBoundingRect(s);
    const qreal w = TextWidth(role, s);
    const qreal left = align == Align::Left ? x : align == Align::Centre ? x - w / 2.0 : x - w;
    return ink.translated(left, baseline);
}

const ScenePlan* PlanOf(const std::vector<ScenePlan>& all, int week) {
    for (const ScenePlan& p : all) {
        if (p.week == week) {
            return &p;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(WeekPictures, EveryWeekFromFiveHasItsOwnFiguresAsAgreed) {
    // The agreed table the week texts print too.
    const std::map<int, std::pair<const char*, const char*>> agreed{
        {5, {"1 мм", ""}},         {6, {"3 мм", ""}},         {7, {"7 мм", ""}},
        {8, {"1,3 см", ""}},       {9, {"2,0 см", ""}},       {10, {"2,8 см", ""}},
        {11, {"3,8 см", ""}},      {12, {"5,0 см", ""}},      {13, {"6,3 см", ""}},
        {14, {"7,7 см", ""}},      {15, {"15 см", "100 г"}},  {16, {"17 см", "130 г"}},
        {17, {"19 см", "160 г"}},  {18, {"21 см", "200 г"}},  {19, {"23 см", "250 г"}},
        {20, {"25 см", "300 г"}},  {21, {"26 см", "360 г"}},  {22, {"28 см", "440 г"}},
        {23, {"30 см", "520 г"}},  {24, {"31 см", "620 г"}},  {25, {"33 см", "730 г"}},
        {26, {"34 см", "850 г"}},  {27, {"36 см", "980 г"}},  {28, {"37 см", "1,1 кг"}},
        {29, {"39 см", "1,3 кг"}}, {30, {"40 см", "1,5 кг"}}, {31, {"41 см", "1,7 кг"}},
        {32, {"43 см", "1,9 кг"}}, {33, {"44 см", "2,1 кг"}}, {34, {"45 см", "2,3 кг"}},
        {35, {"45 см", "2,5 кг"}}, {36, {"46 см", "2,7 кг"}}, {37, {"47 см", "2,9 кг"}},
        {38, {"48 см", "3,1 кг"}}, {39, {"49 см", "3,3 кг"}}, {40, {"49 см", "3,5 кг"}},
        {41, {"50 см", "3,7 кг"}}, {42, {"50 см", "3,9 кг"}}, {43, {"51 см", "4,0 кг"}},
    };
    for (const auto& [n, figures] : agreed) {
        const Week& w = week(n);
        ASSERT_TRUE(w.lengthCm) << n;
        EXPECT_EQ(weektables::LengthText(*w.lengthCm), figures.first) << n;
        EXPECT_EQ(w.weightG ? weektables::WeightText(*w.weightG) : "", figures.second) << n;
        EXPECT_EQ(w.crownHeel, n >= 15) << n;
    }
}

// A reader sees the same figures in the baby's text and on the card beside it.
TEST_F(WeekPictures, EachBabyTextPrintsItsCardsFigures) {
    for (const Week& w : m_weeks) {
        QFile file(
            kWeekTexts + QLatin1Char('/') +
            QString::fromStdString(lumerata::WeekFilePaths({}, w.number).baby.filename().string()));
        if (!w.lengthCm || !file.exists()) {
            continue;
        }
        SCOPED_TRACE(w.number);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(
            QStringLiteral(" %1").arg(QString::fromStdString(weektables::LengthText(*w.lengthCm)))))
            << weektables::LengthText(*w.lengthCm);
        if (w.weightG) {
            EXPECT_TRUE(text.contains(QStringLiteral(" %1").arg(
                QString::fromStdString(weektables::WeightText(*w.weightG)))))
                << weektables::WeightText(*w.weightG);
        }
    }
}

// Week N is on screen from (N−1)+0 to (N−1)+6: the card says so in the age label's words, and
// its trimester is the calendar's (the second from 14+0, the third from 28+0).
TEST_F(WeekPictures, EachCardNamesTheCompletedWeeksAndTrimesterOfTheCalendar) {
    const std::vector<std::tuple<int, const char*, int>> cases{
        {1, "срок 0 нед. 0–6 дн.", 1},   {3, "срок 2 нед. 0–6 дн.", 1},
        {14, "срок 13 нед. 0–6 дн.", 1}, {15, "срок 14 нед. 0–6 дн.", 2},
        {28, "срок 27 нед. 0–6 дн.", 2}, {29, "срок 28 нед. 0–6 дн.", 3},
        {37, "срок 36 нед. 0–6 дн.", 3}, {43, "срок 42 нед. 0–6 дн.", 3},
    };
    for (const auto& [n, range, trimester] : cases) {
        EXPECT_EQ(RangeLine(week(n)).toStdString(), range) << n;
        EXPECT_EQ(week(n).trimester, trimester) << n;
    }
}

TEST_F(WeekPictures, TheDrawingNeverShrinksWithinAZoomAndEveryChangeIsMarked) {
    const auto all = plans();
    ASSERT_EQ(all.size(), 39u);
    EXPECT_EQ(all.front().week, 5);
    for (std::size_t i = 1; i < all.size(); ++i) {
        const ScenePlan& before = all[i - 1];
        const ScenePlan& now = all[i];
        SCOPED_TRACE(now.week);
        ASSERT_EQ(now.week, before.week + 1);
        if (now.zoom == before.zoom) {
            EXPECT_FALSE(now.zoomChanged);
            EXPECT_GE(now.lengthPx, before.lengthPx);
            EXPECT_GE(now.sittingHeightCm, before.sittingHeightCm);
            EXPECT_GE(now.objectPx, before.objectPx);
        } else {
            EXPECT_TRUE(now.zoomChanged);
            // Zooming only ever goes out: a stage change never magnifies again.
            EXPECT_LT(now.zoom.pixelsPerCm(), before.zoom.pixelsPerCm());
        }
    }
}

TEST(ObjectChoice, EachWeekTakesTheNearestObjectThatHasNotYetStoodThreeWeeks) {
    const std::vector<SizeObject> objects{
        {QStringLiteral("a"), 10.0, QStringLiteral("brick")},
        {QStringLiteral("b"), 12.0, QStringLiteral("brick")},
        {QStringLiteral("c"), 20.0, QStringLiteral("brick")},
    };
    // Five weeks near 10 cm: "a" three times, then the next nearest; 15 cm is nearer by ratio to
    // 20 than to 10 would be, but "a" and "b" are spent by then.
    const auto chosen = ChooseObjects(objects, {10.0, 10.0, 10.5, 10.0, 11.0, 15.0, 16.0});
    std::string names;
    for (const SizeObject* o : chosen) {
        names += o ? o->name.toStdString() : "-";
    }
    EXPECT_EQ(names, "aaabbbc");
    EXPECT_EQ(ChooseObjects(objects, std::vector<double>(10, 10.0)).back(), nullptr);
}

// Over the real tables: no object stands more than three weeks, and from crown-heel, where the
// stretched child stands beside it, each is within 15 % of the child's length.
TEST_F(WeekPictures, NoObjectStandsMoreThanThreeWeeksAndEachIsNearTheChildsLength) {
    std::map<const SizeObject*, int> weeksStood;
    for (const ScenePlan& plan : plans()) {
        SCOPED_TRACE(plan.week);
        ASSERT_NE(plan.object, nullptr);
        EXPECT_LE(++weeksStood[plan.object], kMaxWeeksPerObject) << plan.object->name.toStdString();
        if (plan.crownHeel) {
            const double cm = *week(plan.week).lengthCm;
            EXPECT_LE(std::abs(plan.object->lengthCm / cm - 1.0), kObjectTolerance)
                << plan.object->name.toStdString() << " " << plan.object->lengthCm << " for " << cm;
        }
    }
}

// The object's area begins nearer the womb at 1:16: on every card the womb keeps clear of the
// stretched child's bracket, measured on the rendered card.
TEST_F(WeekPictures, TheWombKeepsClearOfTheStretchedChild) {
    for (const ScenePlan& plan : plans()) {
        if (!plan.crownHeel) {
            continue;
        }
        SCOPED_TRACE(plan.week);
        const QImage card = RenderWeek(m_weeks, week(plan.week), &plan);
        // From the bracket's ticks 8 pixels to the left, below the zoom change's pill.
        const int tick = static_cast<int>(plan.objectArea.left()) - 1;
        const QRect gap(tick - 8, static_cast<int>(area::kScene.top()) + 20, 8,
                        static_cast<int>(area::kScene.height()) - 20);
        EXPECT_TRUE(InkBox(card, gap, colour::kCard).isEmpty())
            << InkBox(card, gap, colour::kCard).x();
    }
}

TEST_F(WeekPictures, TheChildGrowsOnTheCardWithinAZoomAndFitsItsArea) {
    const auto all = plans();
    QRectF before;
    for (const ScenePlan& plan : all) {
        SCOPED_TRACE(plan.week);
        const QRectF box = ObjectBox(plan.object->drawing, plan.objectPx, ObjectRoom(plan));
        EXPECT_TRUE(plan.objectArea.adjusted(-1, -1, 1, 1).contains(box));
        EXPECT_TRUE(area::kScene.contains(plan.objectArea));
        if (plan.week < 6) {
            EXPECT_LE(plan.lengthPx, area::kWomb.height());
            continue;
        }
        const QRectF bounds = PlaceChildInScene(plan).bounds;
        EXPECT_TRUE(area::kWomb.contains(bounds)) << bounds.width() << "x" << bounds.height();
        // Within one drawing and one zoom the child only grows.
        if (!plan.zoomChanged && ChildArtFor(plan.week) == ChildArtFor(plan.week - 1)) {
            EXPECT_GE(bounds.height() + bounds.width(), before.height() + before.width() - 0.01);
        }
        before = bounds;
        // The sac, a scheme, keeps 8 pixels inside the scene and holds the child.
        const QRectF sac = SacBox(plan);
        if (plan.week <= kLastSacWeek) {
            EXPECT_TRUE(area::kScene.adjusted(8, 8, -8, -8).contains(sac)) << plan.week;
            EXPECT_TRUE(sac.contains(bounds.center()));
        } else {
            EXPECT_TRUE(sac.isEmpty());
        }
    }
}

TEST(Art, CurvesAreFlattenedOnlyAtTheDevicesScale) {
    // The measure on known shapes 45 px in radius, the size of a head at 2x: a 13-sided polygon,
    // as the fault drew a head, has runs about as long as its 22 px sides; a circle has none of
    // 16 px or more (its arc stays within 0.2 px of a chord for about 8 px).
    const auto shape = [](int sides) {
        QImage image(110, 110, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        if (sides == 0) {
            p.drawEllipse(QPointF(55.0, 55.0), 45.0, 45.0);
        } else {
            QPolygonF polygon;
            for (int i = 0; i < sides; ++i) {
                const double a = 2.0 * std::numbers::pi * (i + 0.3) / sides;
                polygon << QPointF(55.0 + 45.0 * std::cos(a), 55.0 + 45.0 * std::sin(a));
            }
            p.drawPolygon(polygon);
        }
        return image;
    };
    EXPECT_GT(LongestStraightRun(shape(13)), 16.0);
    EXPECT_LT(LongestStraightRun(shape(0)), 16.0);

    // The heads of the curled and the head-down child at 2x, placed as on the cards.
    for (const auto& [week, crownRumpPx] : {std::pair{14, 97.0}, std::pair{40, 83.0}}) {
        SCOPED_TRACE(week);
        const ChildPlacement child = PlaceChild(week, crownRumpPx, QPointF(70.0, 70.0));
        QImage image(280, 280, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            DrawArt(p, child.art, child.toCard, QStringLiteral("head"));
        }
        image.setDevicePixelRatio(1.0);
        EXPECT_FALSE(InkBox(image, image.rect(), Qt::transparent).isEmpty());
        EXPECT_LT(LongestStraightRun(image), 16.0);
    }
}

// The cord leaves the belly at the navel and is painted over the body, and it keeps off the
// face: every week from 8, at 2x.
TEST_F(WeekPictures, TheCordLeavesTheNavelOverTheBodyClearOfTheFace) {
    // Whether the pixel at `at` shows the cord: its white and its edge are cool, the skin warm.
    const auto cordShows = [](const QImage& image, const QPointF& at) {
        const QColor c = image.pixelColor((at * 2.0).toPoint());
        return c.alpha() == 255 && c.blue() >= c.red();
    };
    const auto render = [](const auto& draw) {
        QImage image(kWidth * 2, kHeight * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, true);
            draw(p);
        }
        image.setDevicePixelRatio(1.0);
        return image;
    };
    const auto all = plans();
    // The measure, on the fault: the cord drawn first, under the child, does not show at the navel.
    {
        const ScenePlan& plan = *PlanOf(all, 20);
        const ChildPlacement child = PlaceChildInScene(plan);
        const QImage under = render([&](QPainter& p) {
            p.setPen(QPen(colour::kCord, 3.0));
            p.drawPath(CordPath(plan));
            DrawArt(p, child.art, child.toCard);
        });
        EXPECT_FALSE(cordShows(under, child.navel));
    }
    for (int week = 8; week <= kLastContentWeek; ++week) {
        SCOPED_TRACE(week);
        const ScenePlan& plan = *PlanOf(all, week);
        const ChildPlacement child = PlaceChildInScene(plan);
        const QPainterPath cord = CordPath(plan);
        ASSERT_FALSE(cord.isEmpty());
        EXPECT_LT(QLineF(cord.elementAt(0), child.navel).length(), 0.01);
        EXPECT_TRUE(cordShows(render([&](QPainter& p) { DrawChildScene(p, plan); }), child.navel));
        // Not a pixel of the face under the cord, at its widest with its edge.
        QPainterPathStroker stroker;
        stroker.setWidth(3.6 + 1.6);
        stroker.setCapStyle(Qt::RoundCap);
        const QPainterPath band = stroker.createStroke(cord);
        for (const char* id : {"head", "face", "eye"}) {
            if (!ArtAnchor(child.art, QLatin1String(id))) {
                continue;
            }
            const QImage face = render(
                [&](QPainter& p) { DrawArt(p, child.art, child.toCard, QLatin1String(id)); });
            int under = 0;
            for (int y = 0; y < face.height(); ++y) {
                for (int x = 0; x < face.width(); ++x) {
                    under += face.pixelColor(x, y).alpha() >= 128 &&
                             band.contains(QPointF(x + 0.5, y + 0.5) / 2.0);
                }
            }
            EXPECT_EQ(under, 0) << id;
        }
    }
}

// How a line turns at 2x, sampled every quarter pixel along it: its sharpest turn within any
// 3 px of its length (a corner turns all at once, a bend of radius R px by 172/R degrees) and
// all its turning added up, in degrees.
struct Turning {
    double sharpest = 0.0;
    double total = 0.0;
};

Turning TurningOf(const QPainterPath& path) {
    constexpr double kStepPx = 0.25;
    constexpr int kWindow = 12;  // 3 px
    const double lengthPx = path.length() * 2.0;
    std::vector<double> turns;
    QLineF before;
    for (double s = kStepPx; s <= lengthPx; s += kStepPx) {
        const QLineF piece(path.pointAtPercent(path.percentAtLength((s - kStepPx) / 2.0)),
                           path.pointAtPercent(path.percentAtLength(s / 2.0)));
        if (!before.isNull()) {
            const double turn = before.angleTo(piece);
            turns.push_back(std::min(turn, 360.0 - turn));
        }
        before = piece;
    }
    Turning t;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        t.total += turns[i];
        double window = 0.0;
        for (std::size_t j = i; j < std::min(turns.size(), i + kWindow); ++j) {
            window += turns[j];
        }
        t.sharpest = std::max(t.sharpest, window);
    }
    return t;
}

// The cord bends softly: no corner, and not a rigid straight bar. The former cord turned 82-98
// degrees within 3 px where it cornered (weeks 15-21, 28-31) and 10-33 degrees in all as a bar
// (weeks 10-13, 32-43).
TEST_F(WeekPictures, TheCordBendsWithoutCorners) {
    // The measure on known lines: a right angle and a straight bar.
    QPainterPath corner(QPointF(0, 0));
    corner.lineTo(10, 0);
    corner.lineTo(10, 10);
    EXPECT_NEAR(TurningOf(corner).sharpest, 90.0, 1.0);
    QPainterPath bar(QPointF(0, 0));
    bar.cubicTo(QPointF(5, 0), QPointF(10, 0), QPointF(15, 0));
    EXPECT_NEAR(TurningOf(bar).total, 0.0, 0.01);
    const auto all = plans();
    for (int week = 8; week <= kLastContentWeek; ++week) {
        SCOPED_TRACE(week);
        const Turning t = TurningOf(CordPath(*PlanOf(all, week)));
        EXPECT_LT(t.sharpest, 35.0);
        EXPECT_GT(t.total, 60.0);
    }
}

TEST(Art, EveryDrawingLoadsAndTheChildHasItsAnchors) {
    for (int week = 6; week <= kLastContentWeek; ++week) {
        SCOPED_TRACE(week);
        const QString child = ChildArtFor(week);
        EXPECT_TRUE(ArtLoads(child)) << child.toStdString();
        for (const char* anchor : {"crown", "rump", "navel"}) {
            EXPECT_TRUE(ArtAnchor(child, QLatin1String(anchor))) << anchor;
        }
        EXPECT_EQ(ArtAnchor(child, QStringLiteral("cordExit")).has_value(), week >= 8);
    }
    for (int week = 1; week <= kLastContentWeek; ++week) {
        EXPECT_TRUE(ArtLoads(MotherArtFor(week))) << week;
    }
}

TEST(Mother, TheSilhouetteStandsOutFromTheCardAtThreeToOne) {
    // The former silhouette colour, as a block, falls short.
    QImage former(20, 20, QImage::Format_RGB32);
    former.fill(QColor(0xb7, 0xc6, 0xcb));
    EXPECT_LT(StrokeContrast(former, colour::kCard), 3.0);
    for (int week : {1, 20, 40}) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(colour::kCard);
        {
            QPainter p(&image);
            DrawMother(p, week);
        }
        EXPECT_GE(StrokeContrast(image, colour::kCard), 3.0) << week;
    }
}

TEST(Mother, FundusHeightInCentimetresAndNoLandmarksBeforeTheWombRises) {
    EXPECT_EQ(FundusText(12).toStdString(), "");
    EXPECT_EQ(FundusText(26).toStdString(), "дно матки около 25 см (±2)");
    EXPECT_EQ(FundusText(38).toStdString(), "живот может опуститься");
    EXPECT_EQ(FundusText(kLastContentWeek).toStdString(), "живот может опуститься");
    // Weeks 1-12: only the silhouette, no words beside it.
    for (int week : {1, 12, 13}) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(colour::kCard);
        {
            QPainter p(&image);
            DrawMother(p, week);
        }
        const QRect words(static_cast<int>(area::kLeft) + 30, static_cast<int>(area::kLowerTop), 36,
                          70);
        EXPECT_EQ(InkBox(image, words, colour::kCard).isEmpty(), week < kFirstLandmarkWeek) << week;
    }
}

// The top of the womb drawn inside the mother, in card pixels: the first row with a pixel of the
// womb's rose; none before the womb is drawn.
std::optional<int> WombTop(int week) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(colour::kCard);
    {
        QPainter p(&image);
        DrawMother(p, week);
    }
    const QColor womb(0xf0, 0xbc, 0xc4);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < 90; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - womb.red()) + std::abs(c.green() - womb.green()) +
                    std::abs(c.blue() - womb.blue()) <
                12) {
                return y;
            }
        }
    }
    return std::nullopt;
}

TEST(Mother, TheWombRisesWeekByWeekAndDropsFromWeek38) {
    EXPECT_FALSE(WombTop(12));
    std::optional<int> before;
    for (int week = 13; week <= 37; ++week) {
        const std::optional<int> top = WombTop(week);
        ASSERT_TRUE(top) << week;
        if (before) {
            EXPECT_LE(*top, *before) << week;
        }
        before = top;
    }
    // The drop is seen at 1x: the top at least 4 pixels lower than in week 37.
    EXPECT_GE(*WombTop(38) - *before, 4) << *WombTop(38) << " " << *before;
}

TEST(Mother, TheWombStandsApartFromHerBodyByItsFill) {
    // The colour in the middle of an element of her drawing, as drawn on the card.
    const auto colourAt = [](int week, const char* id) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(colour::kCard);
        {
            QPainter p(&image);
            DrawMother(p, week);
        }
        const QString art = MotherArtFor(week);
        const QRectF view = ArtViewBox(art);
        const qreal scale = kMotherHeightPx / view.height();
        const QPointF at = *ArtAnchor(art, QLatin1String(id));
        const QPointF onCard((at.x() - view.left()) * scale + area::kLeft + 2.0,
                             (at.y() - view.top()) * scale + area::kLowerTop + 1.0);
        return image.pixelColor(onCard.toPoint());
    };
    // The former rose womb on the slate body measured 1.07:1, told apart by its outline alone.
    EXPECT_LT(ContrastRatio(QColor(0xd4, 0x72, 0x84), QColor(0x73, 0x8f, 0x98)), 1.1);
    for (int week : {13, 26, 38}) {
        SCOPED_TRACE(week);
        const QColor body = colourAt(week, "head");
        EXPECT_GE(ContrastRatio(colourAt(week, "womb"), body), 1.5);
        EXPECT_GE(ContrastRatio(body, colour::kCard), 3.0);
    }
}

TEST_F(WeekPictures, TheLowerThirdsWordsStayInsideAndApart) {
    const QRectF plot = WeightPlot();
    for (int n = 13; n <= kLastContentWeek; ++n) {
        SCOPED_TRACE(n);
        const QRectF fundus = TextInk(TextRole::Caption, area::kFiguresLeft, area::kFundusBaseline,
                                      FundusText(n), Align::Left);
        EXPECT_GE(fundus.left(), area::kFiguresLeft - 1.0);
        EXPECT_LE(fundus.right(), area::kRight);
        EXPECT_GE(plot.top() - fundus.bottom(), 6.0);
    }
    // The axis's words stand under the plot, none beside it on the rows of a week's dot, where
    // the former «4 кг» read as the weight of weeks 41-43.
    const QRectF formerFourKg = TextInk(TextRole::Caption, area::kRight - 1.0, plot.top() + 8.0,
                                        QStringLiteral("4 кг"), Align::Right);
    EXPECT_LE(formerFourKg.top(), plot.bottom());
    for (const PlacedText& t : WeightAxisLabels(15)) {
        const QRectF ink = TextInk(t.role, t.x, t.baseline, t.text, t.align);
        EXPECT_GT(ink.top(), plot.bottom()) << t.text.toStdString();
        EXPECT_LE(ink.bottom(), area::kBottom) << t.text.toStdString();
        EXPECT_LE(ink.right(), area::kRight) << t.text.toStdString();
    }
}

// «пупок» and the fundus line share their rows: a rule parts them, clear of both words.
TEST_F(WeekPictures, ARulePartsTheLandmarksFromTheFundusLine) {
    const int rule = static_cast<int>(area::kLandmarksRule);
    const QRect rows(0, static_cast<int>(area::kFundusBaseline) - 9, 1, 12);
    for (int n : {12, 13, 26, 38, kLastContentWeek}) {
        SCOPED_TRACE(n);
        const QImage card = RenderWeek(m_weeks, week(n), PlanOf(plans(), n));
        const auto inkAt = [&](int x) {
            return !InkBox(card, rows.translated(x, 0), colour::kCard).isEmpty();
        };
        EXPECT_EQ(inkAt(rule), n >= kFirstLandmarkWeek);
        EXPECT_FALSE(inkAt(rule - 2));
        EXPECT_FALSE(inkAt(rule + 2));
        EXPECT_FALSE(inkAt(rule + 4));
    }
}

// Before crown-heel the row under the scene holds the object's name alone; the figures say what
// the length is measured to, beside the length.
TEST_F(WeekPictures, TheLengthsLabelSaysWhatItIsMeasuredTo) {
    const std::vector<std::pair<int, const char*>> cases{
        {5, "длина зародыша"},    {7, "длина зародыша"}, {8, "длина до копчика"},
        {14, "длина до копчика"}, {15, "рост"},          {kLastContentWeek, "рост"},
    };
    const auto all = plans();
    for (const auto& [n, label] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(LengthLabel(week(n)).toStdString(), label);
        const ScenePlan& plan = *PlanOf(all, n);
        const QRectF room = ObjectRoom(plan);
        const QRectF object = ObjectBox(plan.object->drawing, plan.objectPx, room);
        for (const PlacedText& t : SceneLabelLayout(plan, object, room)) {
            if (t.baseline == area::kLabelBaseline && !plan.crownHeel) {
                EXPECT_EQ(t.text, plan.object->name);
            }
        }
    }
}

// The scene's words stay inside and apart. The object's name and length stand under the object,
// clear of the stretched child beside it, and the length has a line of its own, so no other
// caption can be read with it.
TEST_F(WeekPictures, TheObjectsNameAndLengthStandUnderItTheLengthOnALineOfItsOwn) {
    for (const ScenePlan& plan : plans()) {
        SCOPED_TRACE(plan.week);
        const QRectF room = ObjectRoom(plan);
        const QRectF object = ObjectBox(plan.object->drawing, plan.objectPx, room);
        const std::vector<PlacedText> words = SceneLabelLayout(plan, object, room);
        // The zoom mark and scale bar share their line with the range of completed weeks.
        std::vector<QRectF> inks{TextInk(TextRole::Caption, area::kLeft, area::kRangeBaseline,
                                         RangeLine(week(plan.week)), Align::Left)};
        for (const PlacedText& t : words) {
            const QRectF ink = TextInk(t.role, t.x, t.baseline, t.text, t.align);
            EXPECT_GE(ink.left(), area::kLeft - 1.0) << t.text.toStdString();
            EXPECT_LE(ink.right(), area::kRight) << t.text.toStdString();
            for (const QRectF& other : inks) {
                EXPECT_FALSE(ink.adjusted(-kLabelGap + 1, 0, kLabelGap - 1, 0).intersects(other))
                    << t.text.toStdString();
            }
            inks.push_back(ink);
        }

        const auto name = std::find_if(words.begin(), words.end(), [&](const PlacedText& t) {
            return t.text.startsWith(plan.object->name);
        });
        ASSERT_NE(name, words.end());
        EXPECT_EQ(name->baseline, area::kLabelBaseline);
        const QRectF nameInk =
            TextInk(name->role, name->x, name->baseline, name->text, name->align);
        EXPECT_LE(nameInk.left(), object.center().x());
        EXPECT_GE(nameInk.right(), object.center().x());
        // The length trails the name on its line, or is the word after it.
        const QString length = ObjectLength(*plan.object);
        const auto it = name->text.endsWith(length) ? name : name + 1;
        ASSERT_NE(it, words.end());
        ASSERT_TRUE(it->text.endsWith(length));
        const QRectF line = TextInk(it->role, it->x, it->baseline, it->text, it->align);
        // Where the length itself is drawn when it trails the name on one line.
        const QRectF ink = line.adjusted(line.width() - TextWidth(it->role, length), 0, 0, 0);
        EXPECT_GE(ink.center().x(), object.left()) << it->text.toStdString();
        EXPECT_LE(ink.center().x(), object.right()) << it->text.toStdString();
        for (const PlacedText& t : words) {
            const QRectF other = TextInk(t.role, t.x, t.baseline, t.text, t.align);
            if (&t != &*it && t.role != TextRole::ZoomChange) {
                EXPECT_TRUE(other.bottom() < line.top() || other.top() > line.bottom())
                    << "«" << it->text.toStdString() << "» beside «" << t.text.toStdString() << "»";
            }
        }
        EXPECT_GE(nameInk.left(), room.left());
        EXPECT_GE(ink.left(), room.left());
    }
}

// One table routes: no word on a card nor in its description says where to go or how fast, on
// any week. On a card even naming the maternity hospital or the doctor points the way.
TEST_F(WeekPictures, NoCardNorItsDescriptionRoutes) {
    constexpr std::string_view kAlsoOnCards[] = {"роддом", "врач", "обратитесь", "больниц"};
    // The measure on the fault: week 43's former fundus line.
    EXPECT_FALSE(testsupport::RoutingFindings("наблюдение в роддоме", kAlsoOnCards).empty());
    const auto all = plans();
    for (const Week& w : m_weeks) {
        SCOPED_TRACE(w.number);
        const ScenePlan* plan = PlanOf(all, w.number);
        std::vector<QString> texts{DescribeWeek(w, plan), FundusText(w.number), RangeLine(w)};
        if (plan) {
            const QRectF room = ObjectRoom(*plan);
            const QRectF object = ObjectBox(plan->object->drawing, plan->objectPx, room);
            for (const PlacedText& t : SceneLabelLayout(*plan, object, room)) {
                texts.push_back(t.text);
            }
        }
        for (const PlacedText& t : WeightAxisLabels(15)) {
            texts.push_back(t.text);
        }
        for (const QString& text : texts) {
            for (const std::string& finding :
                 testsupport::RoutingFindings(text.toStdString(), kAlsoOnCards)) {
                ADD_FAILURE() << "«" << text.toStdString() << "»: " << finding;
            }
        }
    }
}

TEST(Palette, EveryTextIsAtLeastTwelvePixelsAndReadsAtFourAndAHalfToOneOnItsStrokes) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    // A solid block measures its nominal contrast; the grey 11 px captions of an earlier edition
    // (nominally 6:1) were measured independently at 3.2-3.5:1 on their strokes, 2.7:1 for digits.
    QImage block(20, 20, QImage::Format_RGB32);
    block.fill(colour::kInk);
    EXPECT_NEAR(StrokeContrast(block, colour::kCard), ContrastRatio(colour::kInk, colour::kCard),
                1e-9);
    const TextStyle oldCaption{11, false, QColor(0x55, 0x62, 0x68), colour::kCard};
    const double old =
        StrokeContrast(TextSample(oldCaption, QStringLiteral("вес 10 20 30 40")), colour::kCard);
    EXPECT_GT(old, 2.5);
    EXPECT_LT(old, 3.6);

    const QString sample = QStringLiteral("срок 36 нед. 0–6 дн. 10 20 30 40 4 кг");
    for (TextRole role : AllTextRoles()) {
        const TextStyle style = TextStyleFor(role);
        SCOPED_TRACE(static_cast<int>(role));
        EXPECT_GE(style.pixelSize, 12);
        EXPECT_GE(StrokeContrast(TextSample(style, sample), style.ground), 4.5);
    }
}

TEST_F(WeekPictures, ObjectsAndTheStretchedChildAreDrawnAtTheirLengths) {
    // The measure itself, on a case whose answer is known.
    QImage known(40, 80, QImage::Format_ARGB32);
    known.fill(Qt::transparent);
    {
        QPainter p(&known);
        p.fillRect(QRect(10, 12, 8, 50), Qt::black);
    }
    EXPECT_EQ(InkBox(known, known.rect(), Qt::transparent).height(), 50);

    // Every object as tall as its length, within 5 %: the length its label gives.
    for (const SizeObject& o : m_sizes.objects) {
        SCOPED_TRACE(o.name.toStdString());
        const double lengthPx = 120.0;
        const QRectF room(20.0, 20.0, 160.0, 160.0);
        EXPECT_NEAR(ObjectBox(o.drawing, lengthPx, room).height(), lengthPx, 0.01);
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, true);
            DrawObject(p, o.drawing, lengthPx, room);
        }
        EXPECT_NEAR(InkBox(image, image.rect(), Qt::transparent).height(), lengthPx,
                    lengthPx * 0.05);
    }

    // From week 14 the pale outline on the card is as tall as the crown-heel length at the
    // card's zoom, within 3 %.
    const auto all = plans();
    for (const ScenePlan& plan : all) {
        if (!plan.crownHeel) {
            continue;
        }
        SCOPED_TRACE(plan.week);
        const Week& w = week(plan.week);
        EXPECT_NEAR(plan.lengthPx, *w.lengthCm * plan.zoom.pixelsPerCm(), 1e-9);
        const QImage card = RenderWeek(m_weeks, w, &plan);
        const QRectF box = StretchedBox(plan.week, plan.lengthPx, StretchedFeet(plan));
        // From a little above the figure's top, below any label at the top of the scene.
        const int top = static_cast<int>(std::max(box.top() - 8.0, area::kScene.top()));
        const QRect column(static_cast<int>(box.left()) - 1, top, static_cast<int>(box.width()) + 3,
                           static_cast<int>(box.bottom()) + 2 - top);
        EXPECT_NEAR(InkBox(card, column, colour::kCard).height(), plan.lengthPx,
                    plan.lengthPx * 0.03);
    }
}

// The objects' colours stay calm beside the child: the mean saturation of what is drawn at
// most 0.5.
TEST_F(WeekPictures, ObjectsAreDrawnInCalmColours) {
    const auto saturation = [](const QImage& image) {
        double sum = 0.0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 255) {
                    sum += c.hsvSaturationF();
                    ++n;
                }
            }
        }
        return n ? sum / n : 0.0;
    };
    // The measure on a known case: a block of the former strawberry's red.
    QImage known(10, 10, QImage::Format_ARGB32);
    known.fill(QColor(0xf2, 0x5a, 0x5a));
    EXPECT_NEAR(saturation(known), 152.0 / 242.0, 0.01);
    for (const SizeObject& o : m_sizes.objects) {
        SCOPED_TRACE(o.name.toStdString());
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, true);
            DrawObject(p, o.drawing, 120.0, QRectF(20.0, 20.0, 160.0, 160.0));
        }
        EXPECT_LE(saturation(image), 0.5) << saturation(image);
    }
}

// Blank rows of `image` between the ink that covers row `from` (the ink of a bar) and the next
// ink below it, over the columns `left` to `right`.
int BlankRowsBelow(const QImage& image, int left, int right, int from) {
    const auto blank = [&](int y) {
        return InkBox(image, QRect(left, y, right - left + 1, 1), colour::kCard).isEmpty();
    };
    int y = from;
    while (y < image.height() && !blank(y)) {
        ++y;
    }
    const int first = y;
    while (y < image.height() && blank(y)) {
        ++y;
    }
    return y - first;
}

TEST_F(WeekPictures, DayOneOfTheCycleKeepsClearOfTheProgressBar) {
    // The measure on a known case: a bar on rows 55-58, ink again from row 66.
    QImage known(60, 90, QImage::Format_RGB32);
    known.fill(colour::kCard);
    {
        QPainter p(&known);
        p.fillRect(QRect(0, 55, 60, 4), colour::kTeal);
        p.fillRect(QRect(10, 66, 20, 5), colour::kInk);
    }
    EXPECT_EQ(BlankRowsBelow(known, 5, 40, 56), 7);

    // Over the columns of «день 1», left of the ring's top, at both scales.
    for (int n : {1, 2}) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "week " << n << " at " << scale << "x");
            QImage card = RenderWeek(m_weeks, week(n), nullptr, scale);
            card.setDevicePixelRatio(1.0);
            const int barRow = static_cast<int>(area::kProgressTop + 2.0) * scale;
            EXPECT_GE(BlankRowsBelow(card, 92 * scale, 118 * scale, barRow), 7 * scale);
        }
    }
}

TEST(LowerMargin, TheBottomBandCatchesTheFormerWeightAxisLabels) {
    // The former layout put the week numbers' baseline at 319, 4.5 px above the border.
    QImage card(kWidth, kHeight, QImage::Format_RGB32);
    card.fill(colour::kCard);
    {
        QPainter p(&card);
        DrawText(p, TextRole::Caption, 120.0, 319.0, QStringLiteral("30"));
    }
    EXPECT_FALSE(InkBox(card, QRect(12, 313, 231, 10), colour::kCard).isEmpty());
}

TEST_F(WeekPictures, NothingReachesTheCardsBorder) {
    const auto all = plans();
    for (const Week& w : m_weeks) {
        SCOPED_TRACE(w.number);
        const QImage card = RenderWeek(m_weeks, w, PlanOf(all, w.number));
        // The straight edges of the card inside its border line; at the bottom the 10 px margin
        // the other sides keep by their layout.
        for (const QRect& band : {QRect(12, 5, 231, 3), QRect(12, 313, 231, 10),
                                  QRect(5, 12, 3, 304), QRect(247, 12, 3, 304)}) {
            EXPECT_TRUE(InkBox(card, band, colour::kCard).isEmpty()) << band.x() << "," << band.y();
        }
    }
}

TEST_F(WeekPictures, RenderingIsRepeatableByteForByte) {
    const auto all = plans();
    for (int n : {1, 4, 9, 29}) {
        const ScenePlan* plan = nullptr;
        for (const ScenePlan& p : all) {
            if (p.week == n) {
                plan = &p;
            }
        }
        const QByteArray comment = DescribeWeek(week(n), plan).toUtf8();
        EXPECT_EQ(EncodeJpeg(RenderWeek(m_weeks, week(n), plan), comment, 25000),
                  EncodeJpeg(RenderWeek(m_weeks, week(n), plan), comment, 25000))
            << n;
    }
}

TEST_F(WeekPictures, FilesAreSmallBaselineJpegsDescribedInOneComment) {
    for (int n = 1; n <= kLastContentWeek; ++n) {
        SCOPED_TRACE(n);
        QFile file(QString::fromStdString(
            kPictures + "/" + lumerata::WeekFilePaths({}, n).picture.filename().string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray jpeg = file.readAll();
        EXPECT_LE(jpeg.size(), 25000);
        std::vector<QByteArray> comments;
        bool baseline = false;
        for (const auto& [marker, payload] : Markers(jpeg)) {
            EXPECT_NE(marker, 0xC2) << "progressive";
            baseline = baseline || marker == 0xC0;
            if (marker == 0xFE) {
                comments.push_back(payload);
            }
        }
        EXPECT_TRUE(baseline);
        // Full colour resolution: every component sampled 1x1 (4:4:4).
        for (const auto& [marker, payload] : Markers(jpeg)) {
            if (marker == 0xC0) {
                for (int c = 0; c < payload[5]; ++c) {
                    EXPECT_EQ(static_cast<unsigned char>(payload[6 + 3 * c + 1]), 0x11) << c;
                }
            }
        }
        ASSERT_EQ(comments.size(), 1u);
        const QString text = QString::fromUtf8(comments[0]);
        EXPECT_EQ(text.toUtf8(), comments[0]) << "not UTF-8";
        EXPECT_TRUE(text.startsWith(QStringLiteral("Неделя %1. ").arg(n)));
        // Whole, as the program reads it aloud.
        EXPECT_LE(static_cast<std::size_t>(text.size()), lumerata::kMaxDescriptionCharacters);
        EXPECT_FALSE(text.contains(QStringLiteral("не указан")));
        const Week& w = week(n);
        if (w.lengthCm) {
            EXPECT_TRUE(text.contains(QString::fromStdString(weektables::LengthText(*w.lengthCm))))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("рядом для сравнения")));
        }
        if (w.weightG) {
            EXPECT_TRUE(text.contains(QString::fromStdString(weektables::WeightText(*w.weightG))))
                << text.toStdString();
        }
    }
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
