#include "frmSettings.h"

TSettingsForm* SettingsForm = nullptr;

TSettingsForm::TSettingsForm(QWidget* parent) : QDialog(parent) {
    SettingsForm = this;
    setWindowTitle(QStringLiteral("Настройки"));
}

void TSettingsForm::ShowSettings() {
    exec();
}
