#include "frmAbout.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    AboutBox = this;
    setWindowTitle(QStringLiteral("About"));
}
