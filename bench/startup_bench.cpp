// Start-up as a user sees it, on an X display of its own (Xvfb with openbox): the time from
// starting a program until the pixels of its window stop changing ("visually complete": none
// changes for 400 ms), and the program's peak resident memory at that moment.
//
// The program starts with a stored date in week 29 and its Data, so that it shows a picture and
// both texts. Its floors are floor_window: a frameless window of the same size in the same place,
// bare, and with one label of Russian text. The three take turns, a fresh process every time.
//
// The window's area is read back from the screen about every millisecond, from the moment just
// before the process is started; the last read that found a change ends the time.
//
// usage: startup_bench [runs]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "core/date_time.h"
#include "core/timeline.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

constexpr int kDefaultRuns = 15;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr int kWindowWidth = 678;
constexpr int kWindowHeight = 472;
// 28 weeks and 3 days after the stored date: week 29.
constexpr int kDaysIntoTerm = lumerata::timeline::DaysOf(28, 3);
constexpr long long kPollNs = 1'000'000;
constexpr long long kQuietNs = 400'000'000;
constexpr long long kTimeoutNs = 30'000'000'000;
constexpr double kVisuallyCompleteGoal = 1.10;
constexpr double kPeakRssGoal = 1.10;

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void SleepUntil(long long monotonicNs) {
    const timespec until{static_cast<time_t>(monotonicNs / 1'000'000'000),
                         static_cast<long>(monotonicNs % 1'000'000'000)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

// Starts a command found on the PATH with its output thrown away; an open file may be handed
// down as descriptor 3. Returns the process id, or -1.
pid_t Spawn(std::vector<std::string> command, std::vector<std::string> environment,
            int handDown = -1) {
    std::vector<char*> argv, envp;
    for (std::string& argument : command) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (handDown >= 0) {
        posix_spawn_file_actions_adddup2(&actions, handDown, 3);
    }
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

void End(pid_t child) {
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

std::vector<std::string> CurrentEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        variables.emplace_back(*variable);
    }
    return variables;
}

// This process's environment with the display and Qt's platform replaced.
std::vector<std::string> EnvironmentFor(const std::string& display) {
    std::vector<std::string> variables{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
    for (std::string& variable : CurrentEnvironment()) {
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("QT_QPA_PLATFORM=")) {
            variables.push_back(std::move(variable));
        }
    }
    return variables;
}

// Xvfb with openbox on it, ended with this object.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int numberPipe[2];
        if (pipe(numberPipe) != 0) {
            return;
        }
        const std::string screen =
            std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
        m_server = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"},
                         CurrentEnvironment(), numberPipe[1]);
        close(numberPipe[1]);
        // Xvfb writes its display number once it takes connections.
        std::string number;
        char c = 0;
        while (m_server > 0 && read(numberPipe[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(numberPipe[0]);
        if (number.empty()) {
            return;
        }
        m_name = ":" + number;
        m_display = XOpenDisplay(m_name.c_str());
        if (!m_display) {
            return;
        }
        m_windowManager = Spawn({"openbox"}, EnvironmentFor(m_name));
        m_ready = m_windowManager > 0 && waitForWindowManager();
    }
    ~VirtualDisplay() {
        if (m_display) {
            XCloseDisplay(m_display);
        }
        End(m_windowManager);
        End(m_server);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return m_ready; }
    const std::string& name() const { return m_name; }
    Display* connection() const { return m_display; }

private:
    // A window manager announces itself with this property on the root window.
    bool waitForWindowManager() const {
        const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
        const long long deadline = MonotonicNs() + kTimeoutNs;
        while (MonotonicNs() < deadline) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, left = 0;
            unsigned char* value = nullptr;
            XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False,
                               AnyPropertyType, &type, &format, &items, &left, &value);
            if (value) {
                XFree(value);
            }
            if (items > 0) {
                return true;
            }
            SleepUntil(MonotonicNs() + 10 * kPollNs);
        }
        return false;
    }

    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    std::string m_name;
    Display* m_display = nullptr;
    bool m_ready = false;
};

// The pixels of the area in the middle of the screen where the windows appear.
class WindowArea {
public:
    explicit WindowArea(Display* display) : m_display(display) {}

    std::vector<char> read() const {
        XImage* image = XGetImage(
            m_display, DefaultRootWindow(m_display), (kScreenWidth - kWindowWidth) / 2,
            (kScreenHeight - kWindowHeight) / 2, kWindowWidth, kWindowHeight, AllPlanes, ZPixmap);
        std::vector<char> pixels;
        if (image) {
            pixels.assign(image->data,
                          image->data + static_cast<std::size_t>(image->bytes_per_line) *
                                            static_cast<std::size_t>(image->height));
            XDestroyImage(image);
        }
        return pixels;
    }

private:
    Display* m_display;
};

long PeakRssKb(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

struct Start {
    double completeMs;
    double peakRssMb;
};

// Starts the command on the display and waits until its window is visually complete; nothing
// when the window never appears or never settles.
std::optional<Start> StartOnce(const std::vector<std::string>& command,
                               const VirtualDisplay& display, const WindowArea& area) {
    const std::vector<char> empty = area.read();
    std::vector<char> shown = empty;
    const long long start = MonotonicNs();
    const pid_t child = Spawn(command, EnvironmentFor(display.name()));
    if (child < 0) {
        return std::nullopt;
    }
    long long lastChange = 0;
    long long nextPoll = start;
    for (;;) {
        nextPoll = std::max(nextPoll + kPollNs, MonotonicNs());
        SleepUntil(nextPoll);
        std::vector<char> pixels = area.read();
        const long long now = MonotonicNs();
        if (pixels != shown) {
            shown.swap(pixels);
            lastChange = now;
        }
        if ((lastChange > 0 && now - lastChange >= kQuietNs) || now - start >= kTimeoutNs) {
            break;
        }
    }
    const long peakKb = PeakRssKb(child);
    End(child);
    // The next start must find the area as empty as this one did.
    const long long deadline = MonotonicNs() + kTimeoutNs;
    while (area.read() != empty && MonotonicNs() < deadline) {
        SleepUntil(MonotonicNs() + kPollNs);
    }
    if (lastChange == 0 || lastChange - start >= kTimeoutNs - kQuietNs) {
        return std::nullopt;
    }
    return Start{static_cast<double>(lastChange - start) / 1e6, static_cast<double>(peakKb) / 1024};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Contender {
    const char* name;
    std::vector<std::string> command;
    std::vector<double> completeMs, peakRssMb;
};

void PrintGoal(const char* what, double program, double floor, const char* unit, double goal) {
    const double ratio = program / floor;
    std::printf("%s: %.1f %s vs one-label window %.1f %s = %.2fx (goal <= %.2fx) %s\n", what,
                program, unit, floor, unit, ratio, goal, ratio <= goal ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : kDefaultRuns;
    if (runs < 1) {
        std::fprintf(stderr, "usage: startup_bench [runs]\n");
        return EXIT_FAILURE;
    }

    // A folder of the program's own: the executable, prog.conf and the build's Data.
    const TempDir programFolder;
    const std::filesystem::path program = programFolder.path("lumerata");
    std::filesystem::copy_file(LUMERATA_PROGRAM, program);
    const lumerata::DateTime today = std::chrono::floor<std::chrono::days>(lumerata::LocalNow());
    programFolder.write(
        "prog.conf", lumerata::config::ConfigFileContent(today - std::chrono::days{kDaysIntoTerm}));
    std::filesystem::create_symlink(LUMERATA_DATA_DIR, programFolder.path("Data"));

    const VirtualDisplay display;
    if (!display.ready()) {
        std::fprintf(stderr, "startup_bench: could not start Xvfb with openbox\n");
        return EXIT_FAILURE;
    }
    // The pointer in a corner, away from anything that reacts to it.
    XWarpPointer(display.connection(), None, DefaultRootWindow(display.connection()), 0, 0, 0, 0, 0,
                 0);
    XSync(display.connection(), False);
    const WindowArea area(display.connection());

    std::vector<Contender> contenders{
        {"program", {program}, {}, {}},
        {"one-label window", {LUMERATA_FLOOR_WINDOW, "label"}, {}, {}},
        {"bare window", {LUMERATA_FLOOR_WINDOW}, {}, {}}};
    const int count = static_cast<int>(contenders.size());
    // One round untimed, so that every file the three read is in the page cache; then each run
    // starts with the next one, so that none always follows the same other.
    for (int run = -1; run < runs; ++run) {
        for (int turn = 0; turn < count; ++turn) {
            Contender& contender = contenders[static_cast<std::size_t>((run + 1 + turn) % count)];
            const auto start = StartOnce(contender.command, display, area);
            if (!start) {
                std::fprintf(stderr, "startup_bench: the %s never settled\n", contender.name);
                return EXIT_FAILURE;
            }
            if (run >= 0) {
                contender.completeMs.push_back(start->completeMs);
                contender.peakRssMb.push_back(start->peakRssMb);
            }
        }
    }

    std::printf("start-up on Xvfb with openbox, medians of %d runs each:\n", runs);
    for (const Contender& contender : contenders) {
        std::printf("  %s: visually complete %.1f ms, peak RSS %.1f MB\n", contender.name,
                    Median(contender.completeMs), Median(contender.peakRssMb));
    }
    const Contender& ours = contenders[0];
    const Contender& label = contenders[1];
    const Contender& bare = contenders[2];
    std::printf("  program vs bare window: %.2fx the time, %.2fx the memory\n",
                Median(ours.completeMs) / Median(bare.completeMs),
                Median(ours.peakRssMb) / Median(bare.peakRssMb));
    PrintGoal("visually complete", Median(ours.completeMs), Median(label.completeMs), "ms",
              kVisuallyCompleteGoal);
    PrintGoal("peak RSS", Median(ours.peakRssMb), Median(label.peakRssMb), "MB", kPeakRssGoal);
    return EXIT_SUCCESS;
}
