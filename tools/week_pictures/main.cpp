// Draws the week pictures (255 x 327 baseline JPEG, <n>.jpg) and the same at twice the resolution
// (510 x 654, <n>@2x.jpg) from the week figures and the table of familiar objects. Output is
// byte-for-byte repeatable: fixed fonts, fixed JPEG settings.
//
// Usage: make_week_pictures <sizes.tsv> <output-folder>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>
#include <filesystem>

#include "core/timeline.h"
#include "core/week_content.h"
#include "tools/week_pictures/art.h"
#include "tools/week_pictures/child.h"
#include "tools/week_pictures/jpeg_file.h"
#include "tools/week_pictures/layout.h"
#include "tools/week_pictures/mother.h"
#include "tools/week_pictures/objects.h"
#include "tools/week_pictures/palette.h"
#include "tools/week_pictures/week_card.h"
#include "tools/week_pictures/week_table.h"

using namespace weekpictures;
using lumerata::timeline::kLastContentWeek;

namespace {

struct Output {
    int scale;
    std::filesystem::path lumerata::WeekPaths::*file;  // the file's name, as the program reads it
    int maxBytes;
};
constexpr Output kOutputs[] = {{1, &lumerata::WeekPaths::picture, 25000},
                               {2, &lumerata::WeekPaths::picture2x, 80000}};

}  // namespace

int main(int argc, char** argv) {
    // Draws without a display, in the build as when run by hand: the one place this is set.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);

    if (argc != 3) {
        std::fprintf(stderr, "usage: make_week_pictures <sizes.tsv> <output folder>\n");
        return 2;
    }
    const std::vector<Week> weeks = ComputeWeeks();
    const SizeTable sizes = ReadSizeTable(QString::fromLocal8Bit(argv[1]));
    if (!sizes.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(sizes.error));
        return 1;
    }
    for (const SizeObject& o : sizes.objects) {
        if (!CanDrawObject(o.drawing)) {
            std::fprintf(stderr, "%s: no drawing '%s'\n", argv[1], qPrintable(o.drawing));
            return 1;
        }
    }
    for (int week = 1; week <= kLastContentWeek; ++week) {
        for (const QString& art : {ChildArtFor(week), MotherArtFor(week)}) {
            if (!ArtLoads(art)) {
                std::fprintf(stderr, "drawing '%s' missing or broken\n", qPrintable(art));
                return 1;
            }
        }
    }
    if (QFontInfo(FontFor(TextRole::Caption)).family() != QLatin1String("Liberation Sans")) {
        std::fprintf(stderr, "warning: font Liberation Sans not found, pictures will differ\n");
    }
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "%s: cannot create folder\n", argv[2]);
        return 1;
    }
    const std::vector<ScenePlan> plans = PlanScenes(weeks, sizes.objects);
    for (const ScenePlan& plan : plans) {
        if (!plan.object) {
            std::fprintf(stderr, "%s: too few objects: none left for week %d\n", argv[1],
                         plan.week);
            return 1;
        }
    }
    for (const Week& w : weeks) {
        const ScenePlan* plan = nullptr;
        for (const ScenePlan& candidate : plans) {
            if (candidate.week == w.number) {
                plan = &candidate;
            }
        }
        const lumerata::WeekPaths paths = lumerata::WeekFilePaths({}, w.number);
        for (const Output& output : kOutputs) {
            const QByteArray jpeg = EncodeJpeg(RenderWeek(weeks, w, plan, output.scale),
                                               DescribeWeek(w, plan).toUtf8(), output.maxBytes);
            QFile file(
                outDir.filePath(QString::fromStdString((paths.*output.file).filename().string())));
            if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()),
                             qPrintable(file.errorString()));
                return 1;
            }
        }
    }
    return 0;
}
