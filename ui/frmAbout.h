#pragma once

#include <QDialog>

// The About box: the program's name, version, author and a word about it.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

extern TAboutBox* AboutBox;
