#include "ui/window_frame.h"
#include "ui/window_frame_parts.h"

#include <QRect>
#include <QWidget>
#include <QWindow>

namespace {

QMargins FrameBeforeShowing(QWidget& window) {
    if (const auto frame = AskFrameBeforeShowing(window)) {
        return *frame;
    }
    window.winId();
    return window.windowHandle()->frameMargins();
}

}  // namespace

void PlaceByOuterFrame(QWidget& window, const std::function<QPoint(const QSize& outer)>& place) {
    // The size is taken before the question: while the answer is awaited, a late notice from the
    // X server can give the window its size at creation (640x480) until the next notice comes.
    const QSize size = window.size();
    const QMargins frame = FrameBeforeShowing(window);
    const QPoint outer = place(size.grownBy(frame));
    // setGeometry() places the window's own area whatever Qt knows of the frame yet.
    window.setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size));
}
