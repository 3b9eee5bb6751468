#pragma once

#include "ui/picture_view.h"

// A picture that acts as a button. While pressed with any mouse button it stands 2 pixels right
// and down of its place. A left press arms a click; the click fires on the release only while
// the pointer is inside the moved picture, and before the picture moves back, so a modal window
// opened by the click keeps the pressed look until it closes. Every press is paired with one
// move back: on the release, or when the press is cancelled.
class PictureButton : public PictureView {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    // The press, click and release of a left click inside the picture, without a pointer (for
    // assistive technology). Ignored while a press is under way, or while the picture could not
    // take a click: hidden, disabled or behind a modal window.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void press(Qt::MouseButton button, bool armClick);
    void showPressed();
    void showReleased();
    // The pressed button when its release never comes: released outside, without a click.
    void cancelPress();

    Qt::MouseButton m_pressed = Qt::NoButton;
    bool m_armed = false;
};
