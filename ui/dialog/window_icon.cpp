#include "ui/dialog/window_icon.hpp"

#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

namespace quorvel {

namespace {

// No picture at any size, yet not a null icon: a window with a null icon would take the
// application's instead.
class NoPictureEngine final : public QIconEngine {
  public:
    void paint(QPainter* /*painter*/, const QRect& /*rect*/, QIcon::Mode /*mode*/,
               QIcon::State /*state*/) override {}
    QPixmap pixmap(const QSize& /*size*/, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {};
    }
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {};
    }
    QIconEngine* clone() const override { return new NoPictureEngine; }
};

}  // namespace

void SetWindowIconOnce(QWidget& window, const QIcon& icon) {
    window.setWindowIcon(icon);
    if (!window.isWindow() || window.parentWidget() != nullptr ||
        window.testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    // Makes the window system's window object now (its native window is still made at the
    // first show), so that it can hold the stand-in until the widget gives it the icon.
    window.setAttribute(Qt::WA_NativeWindow);
    if (QWindow* handle = window.windowHandle()) handle->setIcon(QIcon(new NoPictureEngine));
}

}  // namespace quorvel
