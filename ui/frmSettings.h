#pragma once

#include <memory>

#include "date_time.h"
#include "remembering_dialog.h"

namespace Ui {
class TSettingsForm;
}

// The settings dialog: the first day of the last menstrual period. It also holds the
// prog.conf operations, which need no dialog and run before one exists.
class TSettingsForm : public RememberingDialog {
    Q_OBJECT

public:
    explicit TSettingsForm(QWidget* parent = nullptr);
    ~TSettingsForm() override;

    void ShowSettings();

    // prog.conf beside the executable, read and written for MainForm.
    static lumerata::DateTime LoadConfig();
    static void SaveConfig();

protected:
    QPoint firstPosition() const override;
    QWidget* firstFocus() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void btnOkClick();
    void btnCancelClick();

    bool HandleKey(QWidget* target, QKeyEvent* event);
    void OpenCalendar();

    std::unique_ptr<Ui::TSettingsForm> ui;
    bool m_calendarReady = false;
};

extern TSettingsForm* SettingsForm;
