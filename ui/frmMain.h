#pragma once

#include <QWidget>

#include <memory>
#include <string>

#include "date_time.h"
#include "environment.h"

namespace Ui {
class TMainForm;
}

class QMouseEvent;
class QPlainTextEdit;
class WindowDragger;

// The borderless main window: the term, the birth window, the age bar and one week's content.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TMainForm(AppEnvironment environment, QWidget* parent = nullptr);
    ~TMainForm() override;

    lumerata::DateTime LastMDay() const { return m_lastMDay; }
    // Stores the day and refreshes the display; the settings dialog saves the file itself.
    void SetLastMDay(lumerata::DateTime value);
    const std::string& AppPath() const { return m_appPath; }
    const AppEnvironment& Environment() const { return m_environment; }

    int DaysPassed() const;
    QString BirthWindowText() const;
    void InitAgeBar();
    void RefreshAge();
    // 0 stands for the current week.
    void ShowWeek(int week);

    // Where the window goes at its first showing: the middle of the primary screen.
    void CentreOnScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void cbWeeksChange();
    void imgButSettingsClick();
    void imgButtHelpClick();
    void ImgButtQuitClick();
    void pnlMainMouseDown(QMouseEvent* event);
    void ImgButtonMouseDown(QWidget* sender);
    void ImgButtonMouseUp(QWidget* sender);

    void ShowText(QPlainTextEdit* box, const std::string& path);

    std::unique_ptr<Ui::TMainForm> ui;
    AppEnvironment m_environment;
    lumerata::DateTime m_lastMDay = 0;
    std::string m_appPath;
    WindowDragger* m_dragger = nullptr;
};

extern TMainForm* MainForm;
