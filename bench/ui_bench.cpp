// The main window's week switch against the least work it can be, offscreen:
// - showWeek of a typical week against a plain libjpeg decode of its picture, reading its two
//   text files and setPlainText of their texts into two text boxes set up like the window's;
// - showWeek of a week whose text is 10 MB against setPlainText of that text already decoded.
// Both windows are shown; the painting that follows a switch is left out of every measurement.
// The program and the floor take turns, so that both meet the same state of the machine and of
// the memory allocator, which keeps large blocks in or out of the heap by what came before.
//
// usage: ui_bench [runs]

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringDecoder>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

#include "bench/raw_jpeg.h"
#include "bench/week_text_bytes.h"
#include "config/config_file.h"
#include "core/week_content.h"
#include "tests/support/dates.h"
#include "tests/support/temp_dir.h"
#include "tests/support/u16_text.h"
#include "ui/application.h"
#include "ui/classic_style.h"
#include "ui/environment.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

namespace {

constexpr int kTypicalWeek = 20;
constexpr int kLargeWeek = 21;
constexpr std::size_t kLargeTextBytes = 10u * 1024u * 1024u;
// A week picture is 255 x 327 at four bytes a pixel.
constexpr std::size_t kPictureBufferBytes = 256u * 327u * 4u;
constexpr std::size_t kTextBufferBytes = 64u * 1024u;
constexpr int kDefaultRuns = 15;
constexpr int kShortStepFactor = 20;
constexpr double kWeekSwitchGoal = 1.3;
constexpr double kLargeTextGoal = 1.2;

// A program folder of its own: prog.conf, the build's pictures and texts, and a 10 MB text for
// the baby in week 21.
class ProgramFolder {
public:
    ProgramFolder() {
        const lumerata::DateTime lastPeriodStart = *lumerata::MidnightOf({2025, 1, 10});
        m_dir.write("prog.conf", lumerata::config::ConfigFileContent(lastPeriodStart));
        std::filesystem::create_directories(m_dir.path("Data"));
        std::filesystem::create_symlink(LUMERATA_DATA_DIR "/Img", m_dir.path("Data/Img"));
        std::filesystem::copy(LUMERATA_DATA_DIR "/Text", m_dir.path("Data/Text"));
        m_dir.write("Data/Text/baby" + std::to_string(kLargeWeek) + ".txt",
                    WeekTextBytes(kLargeTextBytes));
    }

    AppEnvironment environment() const {
        AppEnvironment environment;
        environment.appFolder = m_dir.folder();
        environment.clock = [] { return kTestNow; };
        environment.showMessage = [](const QString& text) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        };
        return environment;
    }

    lumerata::WeekPaths weekPaths(int week) const {
        return lumerata::WeekFilePaths(m_dir.folder(), week);
    }

private:
    TempDir m_dir;
};

// Lets the windows paint what the last step changed.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

using Step = std::function<void()>;

struct Timing {
    double wallMs;
    double cpuMs;  // this thread's alone: what the step cost, whatever else the machine ran
};

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

Timing Time(const Step& step) {
    const double cpuStart = ThreadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    step();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            ThreadCpuMs() - cpuStart};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Times the program's step and the floor's in turns, each followed by reset outside the
// measurement, after one untimed round; prints the medians as a goal line.
void Compare(const char* what, const char* floorName, int runs, double goal, const Step& program,
             const Step& floor, const Step& reset) {
    program();
    reset();
    floor();
    reset();
    std::vector<double> programMs, floorMs, programCpu, floorCpu;
    for (int run = 0; run < runs; ++run) {
        // Which goes first changes every run, so that neither always follows the other.
        for (int turn = 0; turn < 2; ++turn) {
            const bool programTurn = (run + turn) % 2 == 0;
            const Timing timing = Time(programTurn ? program : floor);
            (programTurn ? programMs : floorMs).push_back(timing.wallMs);
            (programTurn ? programCpu : floorCpu).push_back(timing.cpuMs);
            reset();
        }
    }
    std::printf("%s, medians of %d runs each: CPU time %.2f ms vs %.2f ms = %.2fx\n", what, runs,
                Median(programCpu), Median(floorCpu), Median(programCpu) / Median(floorCpu));
    const double ratio = Median(programMs) / Median(floorMs);
    std::printf("%s: %.2f ms vs %s %.2f ms = %.2fx (goal <= %.1fx) %s\n", what, Median(programMs),
                floorName, Median(floorMs), ratio, goal, ratio <= goal ? "met" : "MISSED");
    std::fflush(stdout);
}

// A text box set up like one of the window's, in a window of the floor's own.
QPlainTextEdit* BoxLike(const QPlainTextEdit* memo, QWidget* window) {
    auto* box = new QPlainTextEdit(window);
    box->setGeometry(memo->geometry());
    box->setFont(memo->font());
    box->setPalette(memo->palette());
    box->setVerticalScrollBarPolicy(memo->verticalScrollBarPolicy());
    box->setHorizontalScrollBarPolicy(memo->horizontalScrollBarPolicy());
    box->setLineWrapMode(memo->lineWrapMode());
    return box;
}

std::string_view ReadInto(const std::filesystem::path& path, std::vector<char>& buffer) {
    const int fd = open(path.c_str(), O_RDONLY);
    const ssize_t length = read(fd, buffer.data(), buffer.size());
    close(fd);
    return {buffer.data(), static_cast<std::size_t>(length < 0 ? 0 : length)};
}

QString ShownText(const std::filesystem::path& path) {
    const std::u16string text = testsupport::LoadToU16(path).value();
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LumerataApplication application(argc, argv);
    ApplyClassicLook();
    const int runs = argc > 1 ? std::atoi(argv[1]) : kDefaultRuns;
    if (runs < 1) {
        std::fprintf(stderr, "usage: ui_bench [runs]\n");
        return EXIT_FAILURE;
    }

    const ProgramFolder folder;
    const auto started = StartMainWindow(folder.environment());
    MainWindow& mainWindow = *started;
    mainWindow.show();
    QWidget floorWindow;
    floorWindow.resize(mainWindow.size());
    QPlainTextEdit* const mother =
        BoxLike(mainWindow.findChild<QPlainTextEdit*>(QStringLiteral("motherText")), &floorWindow);
    QPlainTextEdit* const baby =
        BoxLike(mainWindow.findChild<QPlainTextEdit*>(QStringLiteral("babyText")), &floorWindow);
    floorWindow.show();
    Settle();

    const lumerata::WeekPaths typical = folder.weekPaths(kTypicalWeek);
    RawJpegDecoder picture(kPictureBufferBytes);
    std::vector<char> buffer(kTextBufferBytes);
    QStringDecoder fromCp1251("windows-1251");
    // A switch takes about a millisecond: many more runs than a 10 MB text for a steady median.
    Compare(
        "week switch", "raw decode + two reads + setPlainText", runs * kShortStepFactor,
        kWeekSwitchGoal, [&] { mainWindow.showWeek(kTypicalWeek); },
        [&] {
            std::FILE* file = std::fopen(typical.picture.c_str(), "rb");
            picture.decodeFile(file);
            std::fclose(file);
            mother->setPlainText(fromCp1251(ReadInto(typical.mother, buffer)));
            baby->setPlainText(fromCp1251(ReadInto(typical.baby, buffer)));
        },
        Settle);

    const QString largeText = ShownText(folder.weekPaths(kLargeWeek).baby);
    const QString typicalText = ShownText(typical.baby);
    // Both boxes go back to a typical text, so each step replaces the same content.
    Compare(
        "10 MB week text", "setPlainText", runs, kLargeTextGoal,
        [&] { mainWindow.showWeek(kLargeWeek); }, [&] { baby->setPlainText(largeText); },
        [&] {
            Settle();
            mainWindow.showWeek(kTypicalWeek);
            baby->setPlainText(typicalText);
            Settle();
        });
    return 0;
}
