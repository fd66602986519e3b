// Every window hands its icon to the desktop at every size; the icon is drawn once per size
// and the same picture serves every later window.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "offscreen_application.hpp"
#include "ui/program_icon.hpp"

namespace {

TEST(ProgramIcon, DrawsEachSizeOnceForEveryWindow) {
    quorvel::testing::EnsureOffscreenApplication();
    for (const int side : {16, 48, 256}) {
        const QPixmap first = ProgramIcon().pixmap(side, side);
        const QPixmap again = ProgramIcon().pixmap(side, side);
        ASSERT_EQ(first.size(), QSize(side, side));
        EXPECT_EQ(first.cacheKey(), again.cacheKey()) << side;
        // The kept picture is the camera, not an empty one.
        const QImage image = first.toImage();
        EXPECT_GT(qAlpha(image.pixel(side / 2, side / 2)), 0) << side;
    }
    // A disabled icon is another picture, not the enabled one again.
    EXPECT_NE(ProgramIcon().pixmap(48, 48, QIcon::Disabled).cacheKey(),
              ProgramIcon().pixmap(48, 48).cacheKey());
}

// The kept pictures are in the form X11 takes (straight alpha, so the desktop's copy needs no
// conversion) and hold exactly what the camera drawing gives at each size.
TEST(ProgramIcon, KeepsEachSizeAsDrawnInTheFormTheDesktopTakes) {
    quorvel::testing::EnsureOffscreenApplication();
    const QIcon icon = ProgramIcon();
    for (const QSize& size : icon.availableSizes()) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage kept = icon.pixmap(size, mode).toImage();
            EXPECT_EQ(kept.format(), QImage::Format_ARGB32) << size.width();
            QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            {
                QPainter painter(&drawn);
                icon.paint(&painter, drawn.rect(), Qt::AlignCenter, mode);
            }
            EXPECT_EQ(kept.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn)
                << size.width() << " mode " << mode;
        }
    }
}

}  // namespace
