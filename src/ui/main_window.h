#pragma once

#include <QWidget>

#include <filesystem>
#include <memory>

#include "core/date_time.h"
#include "ui/environment.h"

namespace Ui {
class MainWindow;
}

class AboutDialog;
class QMouseEvent;
class QPlainTextEdit;
class SettingsDialog;
class WindowDragger;

// The borderless main window: the term, the birth window, the age bar and one week's content.
// It builds the About box and the settings dialog when each is first opened, and then keeps them
// for its life, so that each opens where and as it was left. It is placed in the middle of the
// primary screen; StartMainWindow (ui/start_up.h) gives it the stored day.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(AppEnvironment environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    lumerata::DateTime lastPeriodStart() const { return m_lastPeriodStart; }
    // Stores the day and refreshes the display; prog.conf is not written.
    void setLastPeriodStart(lumerata::DateTime lastPeriodStart);
    void showWeek(int week);
    // The week the stored day falls in today.
    void showCurrentWeek();

    // Built on first use.
    AboutDialog& aboutDialog();
    SettingsDialog& settingsDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initAgeHint();
    void initWeekSelector();
    int daysPassed() const;
    void initAgeBar();
    void refreshAge();
    void showText(QPlainTextEdit* box, const std::filesystem::path& path);

    void showSelectedWeek();
    void openSettings();
    void openAbout();
    // The day confirmed in the settings dialog, while the dialog is still open.
    void applyConfirmedDay(lumerata::DateTime lastPeriodStart);
    void startMove(QMouseEvent* event);

    std::unique_ptr<Ui::MainWindow> m_ui;
    AppEnvironment m_environment;
    lumerata::DateTime m_lastPeriodStart;
    WindowDragger* m_dragger = nullptr;
    std::unique_ptr<AboutDialog> m_about;
    std::unique_ptr<SettingsDialog> m_settings;
};
