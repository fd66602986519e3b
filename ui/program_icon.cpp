#include "ui/program_icon.hpp"

#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadialGradient>
#include <algorithm>

namespace quorvel {

namespace {

// Drawn on a 64 by 64 grid and scaled to each size.
constexpr double kGrid = 64.0;
constexpr int kSizes[] = {16, 20, 24, 32, 40, 48, 64, 128, 256};

void DrawBody(QPainter& painter) {
    QLinearGradient camouflage(0, 4, 0, 60);
    camouflage.setColorAt(0.0, QColor(112, 128, 72));
    camouflage.setColorAt(1.0, QColor(60, 72, 38));
    painter.setPen(QPen(QColor(34, 40, 22), 2.0));
    painter.setBrush(camouflage);
    painter.drawRoundedRect(QRectF(11, 4, 42, 56), 9, 9);

    // The strap loops on both sides.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(52, 40, 28));
    painter.drawRect(QRectF(6, 26, 5, 12));
    painter.drawRect(QRectF(53, 26, 5, 12));
}

void DrawInfraredPanel(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(28, 30, 32));
    painter.drawRoundedRect(QRectF(17, 9, 30, 14), 4, 4);
    painter.setBrush(QColor(150, 36, 36));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column) {
            painter.drawEllipse(QPointF(21.5 + column * 5.25, 13 + row * 6), 1.7, 1.7);
        }
    }
}

void DrawLens(QPainter& painter) {
    const QPointF centre(32, 35);
    painter.setPen(QPen(QColor(20, 20, 22), 1.5));
    painter.setBrush(QColor(70, 74, 78));
    painter.drawEllipse(centre, 9.5, 9.5);
    QRadialGradient glass(centre + QPointF(-2, -2), 8);
    glass.setColorAt(0.0, QColor(90, 140, 200));
    glass.setColorAt(0.6, QColor(24, 44, 84));
    glass.setColorAt(1.0, QColor(8, 12, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawEllipse(centre, 6.5, 6.5);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(centre + QPointF(-2.5, -2.5), 1.6, 1.6);
}

void DrawMotionSensor(QPainter& painter) {
    painter.setPen(QPen(QColor(34, 40, 22), 1.0));
    painter.setBrush(QColor(232, 228, 214));
    painter.drawRoundedRect(QRectF(24, 48, 16, 8), 3, 3);
    painter.setPen(QPen(QColor(180, 176, 160), 0.8));
    for (int line = 1; line < 4; ++line) {
        const double x = 24 + line * 4.0;
        painter.drawLine(QPointF(x, 49.5), QPointF(x, 54.5));
    }
}

void DrawCamera(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / kGrid, target.height() / kGrid);
    DrawBody(painter);
    DrawInfraredPanel(painter);
    DrawLens(painter);
    DrawMotionSensor(painter);
    painter.restore();
}

// Draws the camera at whatever size is asked for, only when it is asked for.
class CameraIconEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State /*state*/) override {
        const int side = std::min(rect.width(), rect.height());
        const QRectF square(rect.x() + (rect.width() - side) / 2.0,
                            rect.y() + (rect.height() - side) / 2.0, side, side);
        if (mode == QIcon::Disabled) painter->setOpacity(0.5);
        DrawCamera(*painter, square);
    }

    // Every window gives its icon to the desktop at all sizes; drawn once per size and kept,
    // the next window's icon costs nothing. Kept with straight alpha, the form X11 takes, so
    // that handing it over copies the pictures without converting each size into a new one;
    // drawn over anything it blends to the very pixels of the premultiplied drawing.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QString key = QStringLiteral("quorvel-camera-%1x%2-%3")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode));
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap)) return pixmap;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32),
                                    Qt::NoFormatConversion);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (int size : kSizes) sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new CameraIconEngine; }
    QString key() const override { return QStringLiteral("QuorvelCamera"); }
};

}  // namespace

QIcon ProgramIcon() {
    return QIcon(new CameraIconEngine);
}

}  // namespace quorvel
