#pragma once

#include <QDialog>

// The settings dialog: the first day of the last menstrual period.
class TSettingsForm : public QDialog {
    Q_OBJECT

public:
    explicit TSettingsForm(QWidget* parent = nullptr);

    void ShowSettings();
};

extern TSettingsForm* SettingsForm;
