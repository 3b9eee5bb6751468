#include "ui/picture_button.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

constexpr int kPressShift = 2;

bool TakesInput(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    return widget->isVisible() && widget->isEnabled() && (!modal || modal == widget->window());
}

}  // namespace

PictureButton::PictureButton(QWidget* parent) : PictureView(parent) {
    setPlacement(Placement::TopLeft);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::press(Qt::MouseButton button, bool armClick) {
    if (m_pressed != Qt::NoButton) {
        return;
    }
    m_pressed = button;
    m_armed = armClick && button == Qt::LeftButton;
    showPressed();
}

void PictureButton::click() {
    if (m_pressed != Qt::NoButton || !TakesInput(this)) {
        return;
    }
    showPressed();
    emit clicked();
    showReleased();
}

// Moved under a pointer at rest: a press on the two leftmost columns or the two topmost rows,
// released there, ends outside the picture and clicks nothing.
void PictureButton::showPressed() {
    move(pos() + QPoint(kPressShift, kPressShift));
}

void PictureButton::showReleased() {
    move(pos() - QPoint(kPressShift, kPressShift));
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    press(event->button(), true);
}

// The second press of a double click moves the picture but never clicks again.
void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event->button(), false);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != m_pressed) {
        return;
    }
    const bool click = m_armed && rect().contains(event->position().toPoint());
    // Cleared first: a modal window opened by the click deactivates this one, which must not
    // count as a cancelled press.
    m_armed = false;
    m_pressed = Qt::NoButton;
    if (click) {
        emit clicked();
    }
    showReleased();
}

void PictureButton::cancelPress() {
    if (m_pressed == Qt::NoButton) {
        return;
    }
    m_armed = false;
    m_pressed = Qt::NoButton;
    showReleased();
}

bool PictureButton::event(QEvent* event) {
    // Another window taking over ends the press as if released outside.
    if (event->type() == QEvent::WindowDeactivate) {
        cancelPress();
    }
    return PictureView::event(event);
}

void PictureButton::hideEvent(QHideEvent* event) {
    cancelPress();
    PictureView::hideEvent(event);
}
