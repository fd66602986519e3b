// The dialogs' frames once took their look from a style sheet; they draw it themselves now
// and must look exactly as they did, at every size, with and without a title, over the
// dialog's background, and ask for the same room for their title.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QWidget>
#include <memory>

#include "offscreen_application.hpp"
#include "ui/dialog/dialog_colours.hpp"
#include "ui/dialog/frame_box.hpp"

namespace {

using quorvel::FrameBox;

// The look as the style sheet gave it.
QString FrameStyleSheet(bool titled) {
    return QStringLiteral(
               "QGroupBox { border: 1px solid rgba(255, 255, 255, 170); border-radius: 3px;"
               " margin-top: %1; }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
               " left: 7px; padding: 0 2px; color: %2; background-color: %3; }")
        .arg(titled ? QStringLiteral("0.6em") : QStringLiteral("0"), quorvel::kDialogText.name(),
             quorvel::kDialogBackground.name());
}

QGroupBox* StyledFrame(const QString& title) {
    auto* frame = new QGroupBox;
    frame->setStyleSheet(FrameStyleSheet(!title.isEmpty()));
    frame->setTitle(title);
    return frame;
}

QGroupBox* DrawnFrame(const QString& title) {
    auto* frame = new FrameBox;
    frame->setTitle(title);
    return frame;
}

// The frame at (5, 7) in a dialog-coloured window, as the window paints it.
QImage Painted(QGroupBox* frame, QSize size, bool enabled = true) {
    QWidget window;
    window.setPalette(quorvel::DialogPalette(window.palette()));
    window.setAutoFillBackground(true);
    window.resize(size + QSize(12, 14));
    frame->setParent(&window);
    frame->setGeometry(QRect(QPoint(5, 7), size));
    frame->setEnabled(enabled);
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
    return image;
}

TEST(FrameBox, LooksLikeTheStyleSheetFrameAtEverySize) {
    quorvel::testing::EnsureOffscreenApplication();
    // Below six pixels a side has no room for two corners; odd and even sizes round their
    // half-covered corner pixels apart; a layout's frames are up to some hundred pixels.
    const int sides[] = {1, 2, 5, 6, 7, 8, 11, 24, 57, 130, 401};
    for (const int width : sides) {
        for (const int height : sides) {
            const QSize size(width, height);
            EXPECT_EQ(Painted(DrawnFrame({}), size), Painted(StyledFrame({}), size))
                << width << "x" << height;
        }
    }
}

TEST(FrameBox, TitleLooksAsTheStyleSheetDrewIt) {
    quorvel::testing::EnsureOffscreenApplication();
    // A caption's "&" comes doubled (no mnemonic), Chinese in the CJK font, a title wider
    // than its frame, letters with accents.
    const QString titles[] = {QStringLiteral("Server"), QStringLiteral("E-mail && MMS"),
                              QStringLiteral("\u90AE\u4EF6\u8BBE\u7F6E"),
                              QStringLiteral("A title far wider than the frame it names"),
                              QStringLiteral("Param\u00E8tres \u00DCbertragung")};
    const QSize sizes[] = {{20, 13}, {57, 30}, {301, 77}};
    for (const QString& title : titles) {
        for (const QSize size : sizes) {
            for (const bool enabled : {true, false}) {
                EXPECT_EQ(Painted(DrawnFrame(title), size, enabled),
                          Painted(StyledFrame(title), size, enabled))
                    << title.toStdString() << " " << size.width() << "x" << size.height()
                    << (enabled ? "" : " unavailable");
            }
            const std::unique_ptr<QGroupBox> drawn(DrawnFrame(title));
            const std::unique_ptr<QGroupBox> styled(StyledFrame(title));
            EXPECT_EQ(drawn->minimumSizeHint(), styled->minimumSizeHint()) << title.toStdString();
        }
    }
}

TEST(FrameBox, DrawsALineAroundItsPlace) {
    quorvel::testing::EnsureOffscreenApplication();
    const QImage image = Painted(DrawnFrame({}), QSize(40, 30));
    const QRgb background = image.pixel(1, 1);
    // The middle of each side carries the line; inside and outside the background shows.
    for (const QPoint on : {QPoint(25, 7), QPoint(25, 36), QPoint(5, 22), QPoint(44, 22)}) {
        EXPECT_NE(image.pixel(on), background) << on.x() << "," << on.y();
    }
    EXPECT_EQ(image.pixel(25, 22), background);
    EXPECT_EQ(image.pixel(25, 5), background);
}

}  // namespace
