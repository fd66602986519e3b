#include "ui/dialog/plain_frame.hpp"

#include <QPainter>

#include "ui/dialog/dialog_colours.hpp"

namespace quorvel {

namespace {

// The painting calls of a style sheet's solid border, one pixel wide with rounded corners:
// each edge's straight part as a rectangle, then the arcs of its two corners, the edges in
// the order bottom, right, left, top, antialiased. Any other order or shape blends the
// corners' half-covered pixels differently.
class RoundedBorder {
  public:
    RoundedBorder(QPainter& painter, const QRect& rect) : painter_(painter), box_(rect) {
        // A frame too small for two corners on a side gets square ones.
        const bool room = 2 * kFrameRadius <= rect.width() && 2 * kFrameRadius <= rect.height();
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
        Edge(QRectF(left + r, bottom - kLine, right - left - 2 * r, kLine));
        Corners(QRectF(left + in, bottom - 2 * r + in, arc, arc), -90, -45,
                QRectF(right - 2 * r + in, bottom - 2 * r + in, arc, arc), -90, 45);
        Edge(QRectF(right - kLine, top + r, kLine, bottom - top - 2 * r));
        Corners(QRectF(right - 2 * r + in, top + in, arc, arc), 45, -45,
                QRectF(right - 2 * r + in, bottom - 2 * r + in, arc, arc), 315, 45);
        Edge(QRectF(left, top + r, kLine, bottom - top - 2 * r));
        Corners(QRectF(left + in, top + in, arc, arc), 135, 45,
                QRectF(left + in, bottom - 2 * r + in, arc, arc), 180, 45);
        Edge(QRectF(left + r, top, right - left - 2 * r, kLine));
        Corners(QRectF(left + in, top + in, arc, arc), 135, -45,
                QRectF(right - 2 * r + in, top + in, arc, arc), 45, 45);
    }

  private:
    static constexpr qreal kLine = 1;

    void Edge(const QRectF& part) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kFrameLine);
        painter_.drawRect(part);
    }

    // Angles in degrees, as the arcs' start and span.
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

PlainFrame::PlainFrame(QWidget* parent) : QGroupBox(parent) {}

void PlainFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    RoundedBorder(painter, rect()).Draw();
}

}  // namespace quorvel
