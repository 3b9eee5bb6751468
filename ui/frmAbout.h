#pragma once

#include <memory>

#include "remembering_dialog.h"

namespace Ui {
class TAboutBox;
}

class QMouseEvent;

// The About box: the program's name, version, authors and a word about it.
class TAboutBox : public RememberingDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    QPoint firstPosition() const override;
    QWidget* firstFocus() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void Label1MouseUp(QMouseEvent* event);

    std::unique_ptr<Ui::TAboutBox> ui;
};

extern TAboutBox* AboutBox;

inline constexpr char kAuthorsMailto[] = "mailto:authors@lumerata.example";
