#pragma once
// Calls back once, right after the first paint of anything inside a window has reached the
// screen. The program draws its controls inside a scroll area, so the window itself may never
// receive a paint event: every widget of the window counts.

#include <QObject>
#include <functional>

class QWidget;

class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QWidget& window, std::function<void()> painted);
    ~FirstPaintWatcher() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    std::function<void()> painted_;
    bool reported_ = false;
};

// Nanoseconds of the monotonic clock: the same in the benchmark and its children.
long long MonotonicNanoseconds();
