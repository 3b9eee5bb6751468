#pragma once

#include <QDialog>
#include <QPointer>

// A dialog that is placed by its own rule at its first showing only; every later showing
// opens where it was last hidden, with the control that had the focus then.
class RememberingDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;

protected:
    // The top-left corner of the frame at the first showing, for the frame's outer size.
    virtual QPoint firstPosition(const QSize& outer) const = 0;
    // The control that takes the focus at the first showing.
    virtual QWidget* firstFocus() const = 0;

    void hideEvent(QHideEvent* event) override;

private:
    bool m_shownBefore = false;
    // Of the dialog's own area: the frame around it comes back the same.
    QPoint m_lastPosition;
    QPointer<QWidget> m_lastFocus;
};
