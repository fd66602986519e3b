// The installed scalable icon is drawn by hand; it has to show the picture the program draws.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

#include "offscreen_application.hpp"
#include "ui/program_icon.hpp"

namespace {

QImage Blank(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage DrawnByProgram(int side) {
    QImage image = Blank(side);
    QPainter painter(&image);
    ProgramIcon().paint(&painter, image.rect());
    return image;
}

QImage DrawnFromSvg(QSvgRenderer& svg, int side) {
    QImage image = Blank(side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(image.rect()));
    return image;
}

// The share of pixels where any channel, alpha included, differs by more than a hint of
// anti-aliasing.
double ShareOfDifferentPixels(const QImage& a, const QImage& b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int worst =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (worst > 24) ++different;
        }
    }
    return static_cast<double>(different) / (a.width() * a.height());
}

TEST(ProgramIconSvg, ShowsWhatTheProgramDrawsAtEveryInstalledSize) {
    quorvel::testing::EnsureOffscreenApplication();
    QSvgRenderer svg(QStringLiteral(QUORVEL_PROGRAM_ICON_SVG));
    ASSERT_TRUE(svg.isValid()) << QUORVEL_PROGRAM_ICON_SVG;
    EXPECT_EQ(svg.viewBoxF(), QRectF(0, 0, 64, 64));
    for (int side : {16, 32, 48, 64, 128, 256}) {
        const QImage program = DrawnByProgram(side);
        const QImage fromSvg = DrawnFromSvg(svg, side);
        // The icon is not empty: the comparison would otherwise pass on two blank images.
        EXPECT_EQ(qAlpha(program.pixel(side / 2, side / 2)), 255) << side;
        EXPECT_LT(ShareOfDifferentPixels(program, fromSvg), 0.001) << "at " << side << " pixels";
    }
}

}  // namespace
