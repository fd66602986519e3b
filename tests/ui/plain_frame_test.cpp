// A layout's frame without a title is drawn by hand; it must look exactly like the frame the
// style sheet draws, at every size, over the dialog's background.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QWidget>

#include "offscreen_application.hpp"
#include "ui/dialog/dialog_colours.hpp"
#include "ui/dialog/plain_frame.hpp"

namespace {

using quorvel::PlainFrame;

// The frame at (5, 7) in a dialog-coloured window, as the window paints it.
QImage Painted(QGroupBox* frame, QSize size) {
    QWidget window;
    window.setPalette(quorvel::DialogPalette(window.palette()));
    window.setAutoFillBackground(true);
    window.resize(size + QSize(12, 14));
    frame->setParent(&window);
    frame->setGeometry(QRect(QPoint(5, 7), size));
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
    return image;
}

TEST(PlainFrame, LooksLikeTheStyleSheetFrameAtEverySize) {
    quorvel::testing::EnsureOffscreenApplication();
    // Below six pixels a side has no room for two corners; odd and even sizes round their
    // half-covered corner pixels apart; a layout's frames are up to some hundred pixels.
    const int sides[] = {1, 2, 5, 6, 7, 8, 11, 24, 57, 130, 401};
    for (const int width : sides) {
        for (const int height : sides) {
            auto* styled = new QGroupBox;
            styled->setStyleSheet(quorvel::FrameStyleSheet(false));
            const QImage expected = Painted(styled, QSize(width, height));
            const QImage drawn = Painted(new PlainFrame, QSize(width, height));
            EXPECT_EQ(drawn, expected) << width << "x" << height;
        }
    }
}

TEST(PlainFrame, DrawsALineAroundItsPlace) {
    quorvel::testing::EnsureOffscreenApplication();
    const QImage image = Painted(new PlainFrame, QSize(40, 30));
    const QRgb background = image.pixel(1, 1);
    // The middle of each side carries the line; inside and outside the background shows.
    for (const QPoint on : {QPoint(25, 7), QPoint(25, 36), QPoint(5, 22), QPoint(44, 22)}) {
        EXPECT_NE(image.pixel(on), background) << on.x() << "," << on.y();
    }
    EXPECT_EQ(image.pixel(25, 22), background);
    EXPECT_EQ(image.pixel(25, 5), background);
}

}  // namespace
