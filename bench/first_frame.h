#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Reports the moment a top-level window's first frame is complete: painted into its backing
// store and flushed to the platform.
//
// Qt paints a raster window while it delivers an event to it: the first Expose of the platform
// window, or an UpdateRequest of the widget once the window is mapped. Every paint event of the
// window and its children, and the flush that follows, happen inside that one delivery. The
// probe, an application-wide event filter installed before the window is shown, delivers those
// events itself and calls back as soon as a delivery in which widgets of the window were painted
// returns. A paint event alone would be too early: other widgets and the flush still follow it.
class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(QWidget* window, std::function<void()> onFirstFrame);
    ~FirstFrameProbe() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MayPaint(QObject* watched, const QEvent* event) const;

    QWidget* m_window;
    std::function<void()> m_onFirstFrame;
    bool m_delivering = false;
    bool m_painted = false;
    bool m_done = false;
};

// The monotonic clock, comparable between processes, in nanoseconds.
long long MonotonicNs();

// Prints "<monotonic ns> <peak resident kibibytes> <CPU ms>" for the process that started this
// one. The CPU time tells how much of the wall time was work on a busy machine.
void PrintFrameReport();
