/*
 * Measures a font once, then turns dialog units into whole pixels by scaling and rounding.
 */
#include "ui/dialog/dialog_units.hpp"

#include <QFontMetricsF>
#include <cmath>

namespace quorvel {

namespace {

// Must equal the number of letters measured in the constructor, 26 capitals and 26 small ones.
constexpr int kLetterCount = 52;

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    baseWidth_ = metrics.horizontalAdvance(
                     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                 kLetterCount;
    baseHeight_ = metrics.height();
}

int DialogUnits::X(int units) const {
    return static_cast<int>(std::lround(units * baseWidth_ / 4.0));
}

int DialogUnits::Y(int units) const {
    return static_cast<int>(std::lround(units * baseHeight_ / 8.0));
}

// With a base width of 6, x = 1 and width = 1 give edges 2 and 3, so 1 pixel wide; rounding the
// width alone would give 2.
QRect DialogUnits::ToPixels(const DialogRect& rect) const {
    const int left = X(rect.x);
    const int top = Y(rect.y);
    return QRect(left, top, X(rect.x + rect.width) - left, Y(rect.y + rect.height) - top);
}

QSize DialogUnits::ToPixels(int width, int height) const {
    return QSize(X(width), Y(height));
}

}  // namespace quorvel
