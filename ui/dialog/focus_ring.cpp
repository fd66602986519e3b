/*
 * Keeps an overlay around whichever descendant of its parent has the focus: focus changes and
 * Refresh both lead to Follow, which hides the ring or moves and raises it.
 */
#include "ui/dialog/focus_ring.hpp"

#include <QApplication>
#include <QPainter>

#include "ui/dialog/dialog_colours.hpp"

namespace quorvel {

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    // The raised ring covers the control, so clicks have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
    Follow(QApplication::focusWidget());
}

void FocusRing::Refresh() {
    Follow(QApplication::focusWidget());
}

void FocusRing::Follow(QWidget* focused) {
    QWidget* area = parentWidget();
    // mapTo below needs area to be an ancestor of the control, which this test ensures.
    const bool ours = focused != nullptr && focused != area && area->isAncestorOf(focused) &&
                      focused->isVisibleTo(area);
    target_ = ours ? focused : nullptr;
    if (!ours) {
        hide();
        return;
    }
    // The outset is 3 pixels, so an 80 by 20 control gets an 86 by 26 ring.
    constexpr int kOutset = kWidth + kGap;
    const QRect around(focused->mapTo(area, QPoint(0, 0)), focused->size());
    setGeometry(around.adjusted(-kOutset, -kOutset, kOutset, kOutset));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(kFocusRing, kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen is centred on its path; moving the path in by 1 pixel keeps the 2-pixel line inside
    // the widget.
    const qreal half = kWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

}  // namespace quorvel
