#include "ui/dialog/frame_box.hpp"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

#include "ui/dialog/dialog_colours.hpp"

namespace quorvel {

namespace {

constexpr qreal kLine = 1;
constexpr int kTitleLeft = 7;     // from the frame's left edge to the title's background
constexpr int kTitlePadding = 2;  // background on each side of the title's text

// A solid line one pixel wide with rounded corners: each side's straight part as a
// rectangle, then the arcs of its two corners, the sides in the order bottom, right, left,
// top, antialiased. Another order or shape blends the corners' half-covered pixels otherwise.
class RoundedLine {
  public:
    RoundedLine(QPainter& painter, const QRect& box) : painter_(painter), box_(box) {
        // A frame too small for two corners on a side gets square ones.
        const bool room = 2 * kFrameRadius <= box.width() && 2 * kFrameRadius <= box.height();
        radius_ = room ? kFrameRadius : 0;
    }

    void Draw() {
        const qreal r = radius_;
        const qreal left = box_.x();
        const qreal top = box_.y();
        const qreal right = box_.x() + box_.width();
        const qreal bottom = box_.y() + box_.height();
        const qreal arc = 2 * r - kLine;  // the arcs' box, inset by half the line
        const qreal in = kLine / 2;
        Side(QRectF(left + r, bottom - kLine, right - left - 2 * r, kLine));
        Corners(QRectF(left + in, bottom - 2 * r + in, arc, arc), -90, -45,
                QRectF(right - 2 * r + in, bottom - 2 * r + in, arc, arc), -90, 45);
        Side(QRectF(right - kLine, top + r, kLine, bottom - top - 2 * r));
        Corners(QRectF(right - 2 * r + in, top + in, arc, arc), 45, -45,
                QRectF(right - 2 * r + in, bottom - 2 * r + in, arc, arc), 315, 45);
        Side(QRectF(left, top + r, kLine, bottom - top - 2 * r));
        Corners(QRectF(left + in, top + in, arc, arc), 135, 45,
                QRectF(left + in, bottom - 2 * r + in, arc, arc), 180, 45);
        Side(QRectF(left + r, top, right - left - 2 * r, kLine));
        Corners(QRectF(left + in, top + in, arc, arc), 135, -45,
                QRectF(right - 2 * r + in, top + in, arc, arc), 45, 45);
    }

  private:
    void Side(const QRectF& part) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kFrameLine);
        painter_.drawRect(part);
    }

    // Angles in degrees: each arc's start and span.
    void Corners(const QRectF& first, int firstStart, int firstSpan, const QRectF& second,
                 int secondStart, int secondSpan) {
        if (radius_ == 0) return;
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(QPen(kFrameLine, kLine, Qt::SolidLine, Qt::SquareCap));
        painter_.drawArc(first, firstStart * 16, firstSpan * 16);
        painter_.drawArc(second, secondStart * 16, secondSpan * 16);
    }

    QPainter& painter_;
    QRect box_;
    int radius_ = 0;
};

}  // namespace

FrameBox::FrameBox(QWidget* parent) : QGroupBox(parent) {}

int FrameBox::LineTop() const {
    if (title().isEmpty()) return 0;
    return static_cast<int>(std::lround(fontMetrics().height() * 0.6));
}

QSize FrameBox::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int line = static_cast<int>(2 * kLine);
    return QSize(metrics.horizontalAdvance(title()) + metrics.horizontalAdvance(u' ') + line,
                 metrics.height() + LineTop() + line);
}

void FrameBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QString text = title();
    if (text.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        RoundedLine(painter, rect()).Draw();
        return;
    }
    const QFontMetrics metrics = fontMetrics();
    // The text's place: its advance, or what a style gives a title with a space after it.
    QRect label(kTitleLeft + kTitlePadding, 0, metrics.horizontalAdvance(text), metrics.height());
    label.setSize(label.size().expandedTo(
        QSize(metrics.size(Qt::TextShowMnemonic, text + u' ').width(), metrics.height())));
    const QRect titleBox = label.adjusted(-kTitlePadding, 0, kTitlePadding, 0);
    painter.save();
    painter.setClipRegion(QRegion(rect()) - titleBox);
    painter.setRenderHint(QPainter::Antialiasing);
    RoundedLine(painter, rect().adjusted(0, LineTop(), 0, 0)).Draw();
    painter.restore();
    painter.fillRect(titleBox, kDialogBackground);
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) == 0) {
        alignment |= Qt::TextHideMnemonic;
    }
    painter.setPen(QPen(QBrush(kDialogText), painter.pen().widthF()));
    painter.drawText(label, alignment, text);
}

}  // namespace quorvel
