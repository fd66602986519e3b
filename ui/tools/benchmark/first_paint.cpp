/*
 * Watches paint events through a filter on the whole application, and reports the first one that
 * belongs to the given window.
 */
#include "ui/tools/benchmark/first_paint.hpp"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>

FirstPaintWatcher::FirstPaintWatcher(QWidget& window, std::function<void()> painted)
    : window_(window), painted_(std::move(painted)) {
    QApplication::instance()->installEventFilter(this);
}

FirstPaintWatcher::~FirstPaintWatcher() {
    QApplication::instance()->removeEventFilter(this);
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (reported_ || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    // window() is the nearest enclosing window, so a child dialog's paint does not count.
    if (static_cast<QWidget*>(watched)->window() != &window_) return false;
    // Set before the callback is queued, so later paints cannot queue it again.
    reported_ = true;
    // After this paint pass has reached the screen.
    QTimer::singleShot(0, &window_, painted_);
    return false;
}

long long MonotonicNanoseconds() {
    using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}
