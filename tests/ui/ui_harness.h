#pragma once

#include <QApplication>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/week_content.h"
#include "tests/support/dates.h"
#include "tests/support/temp_dir.h"
#include "ui/environment.h"
#include "ui/main_window.h"

// A program folder of its own, a clock the test sets and a record of the messages shown.
class UiHarness {
public:
    UiHarness();

    AppEnvironment environment();
    std::unique_ptr<MainWindow> startMainWindow();

    void writeConfig(std::string_view content) const { dir.write("prog.conf", content); }
    // A week's files by the program's own rule, relative to dir, as dir.write takes them.
    static lumerata::WeekPaths weekFiles(int week) { return lumerata::WeekFilePaths({}, week); }
    void writePicture(int week, const char* fixtureName) const;
    void writeTexts(int week) const;  // "mom <week>" and "baby <week>" in Windows-1251
    static std::string fixture(const char* name);

    template <typename T>
    static T* find(QWidget* window, const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    static QString text(QWidget* window, const char* memo) {
        return find<QPlainTextEdit>(window, memo)->toPlainText();
    }

    TempDir dir;
    lumerata::DateTime now;
    std::vector<std::string> messages;
    // Runs as each message is shown, for a test that looks at the windows at that moment.
    std::function<void()> onMessage;
};

// A fresh program's main window, shown. Whether it has reached the screen, the test checks:
// QVERIFY(w.waitExposed()).
struct ShownMainWindow {
    ShownMainWindow() { mainWindow->show(); }
    [[nodiscard]] bool waitExposed() const {
        return QTest::qWaitForWindowExposed(mainWindow.get());
    }

    UiHarness h;
    std::unique_ptr<MainWindow> mainWindow = h.startMainWindow();
};

// Far longer than a dialog takes to show and be answered on a loaded machine.
inline constexpr std::chrono::milliseconds kModalDeadline{10'000};

// Runs action once the next modal window is up and active, so a test can answer a dialog it
// opens. Should no modal window be up by the deadline, or the one the action was given still be
// open, the test fails: the visible windows are printed and the modal one is closed, so that the
// exec() the test is blocked in returns. The watch ends with the returned object, so one whose
// dialog never came cannot act in a later test.
[[nodiscard]] std::unique_ptr<QObject> WhenModalShows(
    std::function<void(QWidget* modal)> action,
    std::chrono::milliseconds deadline = kModalDeadline);
