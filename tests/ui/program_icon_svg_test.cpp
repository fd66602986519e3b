// The installed scalable icon is drawn by hand; it has to show the picture the program draws.
#include <gtest/gtest.h>

#if defined(QUORVEL_HAVE_QT_SVG)
#include <QSvgRenderer>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <iterator>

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

constexpr int kTolerance = 40;

int WorstChannelDifference(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
}

// Whether the pixel of `a` at (x, y) is found, give or take some anti-aliasing, at or next to
// the same place in `b`: the two renderers put the rounded corners of the body a fraction of a
// pixel apart.
// Compared premultiplied, as the colour of a nearly transparent edge pixel is noise.
bool HasNearbyMatch(const QImage& a, const QImage& b, int x, int y) {
    const QRgb p = qPremultiply(a.pixel(x, y));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (!b.rect().contains(nx, ny)) continue;
            if (WorstChannelDifference(p, qPremultiply(b.pixel(nx, ny))) <= kTolerance) {
                return true;
            }
        }
    }
    return false;
}

double ShareOfPixelsWithoutMatch(const QImage& a, const QImage& b) {
    int unmatched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!HasNearbyMatch(a, b, x, y) || !HasNearbyMatch(b, a, x, y)) ++unmatched;
        }
    }
    return static_cast<double>(unmatched) / (a.width() * a.height());
}

// Catches a colour that drifted by less than the tolerance over a whole part.
double LargestMeanChannelDifference(const QImage& a, const QImage& b) {
    double sums[4] = {};
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = qPremultiply(a.pixel(x, y));
            const QRgb q = qPremultiply(b.pixel(x, y));
            sums[0] += std::abs(qRed(p) - qRed(q));
            sums[1] += std::abs(qGreen(p) - qGreen(q));
            sums[2] += std::abs(qBlue(p) - qBlue(q));
            sums[3] += std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return *std::max_element(std::begin(sums), std::end(sums)) / (a.width() * a.height());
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
        // The corners leave about 0.07% at 256 pixels; one missing lamp is 0.2%.
        EXPECT_LT(ShareOfPixelsWithoutMatch(program, fromSvg), 0.001) << "at " << side << " pixels";
        EXPECT_LT(LargestMeanChannelDifference(program, fromSvg), 0.25)
            << "at " << side << " pixels";
    }
}

}  // namespace

#else

// Qt for Windows is built without QtSvg; the icon is the same code on every system.
TEST(ProgramIconSvg, ShowsWhatTheProgramDrawsAtEveryInstalledSize) {
    GTEST_SKIP() << "this Qt has no QtSvg to draw packaging/program-icon.svg with";
}

#endif
