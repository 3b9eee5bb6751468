#include "tests/ui/ui_harness.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ui/start_up.h"

UiHarness::UiHarness() : now(kTestNow) {}

AppEnvironment UiHarness::environment() {
    AppEnvironment environment;
    environment.appFolder = dir.folder();
    environment.clock = [this] { return now; };
    environment.showMessage = [this](const QString& text) {
        messages.push_back(text.toStdString());
        if (onMessage) {
            onMessage();
        }
    };
    return environment;
}

std::unique_ptr<MainWindow> UiHarness::startMainWindow() {
    return StartMainWindow(environment());
}

std::string UiHarness::fixture(const char* name) {
    return TempDir::read(std::string(LUMERATA_FIXTURES "/") + name);
}

void UiHarness::writePicture(int week, const char* fixtureName) const {
    dir.write(Utf8(weekFiles(week).picture), fixture(fixtureName));
}

void UiHarness::writeTexts(int week) const {
    const std::string n = std::to_string(week);
    const lumerata::WeekPaths files = weekFiles(week);
    dir.write(Utf8(files.mother), "mom " + n + "\r\n");
    dir.write(Utf8(files.baby), "baby " + n + "\r\n");
}

namespace {

void PrintWindows() {
    const QWidget* active = QApplication::activeWindow();
    const QWidget* modal = QApplication::activeModalWidget();
    qWarning("Visible windows:");
    int visible = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            ++visible;
            qWarning("  %s \"%s\" \"%s\"%s%s", window->metaObject()->className(),
                     qPrintable(window->objectName()), qPrintable(window->windowTitle()),
                     window == active ? " (active)" : "", window == modal ? " (modal)" : "");
        }
    }
    if (visible == 0) {
        qWarning("  none");
    }
    qWarning("Active window: %s; modal window: %s",
             active ? active->metaObject()->className() : "none",
             modal ? modal->metaObject()->className() : "none");
}

}  // namespace

std::unique_ptr<QObject> WhenModalShows(std::function<void(QWidget* modal)> action,
                                        std::chrono::milliseconds deadline) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QObject::connect(
        timer.get(), &QTimer::timeout,
        [timer = timer.get(), action = std::move(action), answered = QPointer<QWidget>(),
         acted = false, expiry = QDeadlineTimer(deadline)]() mutable {
            if (acted) {
                if (!answered || !answered->isVisible()) {
                    timer->stop();
                    return;
                }
            } else if (QWidget* modal = QApplication::activeModalWidget();
                       modal && modal->isVisible() && modal->isActiveWindow()) {
                // Keys go to the focused control only once the window is active, which the
                // platform reports after the show; under load that can be a few ticks later.
                acted = true;
                answered = modal;
                action(modal);
                return;
            }
            if (expiry.hasExpired()) {
                timer->stop();
                PrintWindows();
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    modal->close();
                }
                if (answered) {
                    answered->close();
                }
                QTest::qFail(acted ? "the modal window was still open at the deadline"
                                   : "no modal window was up and active by the deadline",
                             __FILE__, __LINE__);
            }
        });
    timer->start();
    return timer;
}
