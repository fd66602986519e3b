// Every window hands its icon to the desktop at every size; the icon is drawn once per size
// and the same picture serves every later window.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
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

}  // namespace
