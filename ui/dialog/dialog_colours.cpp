/*
 * Builds the dialog palettes and measures contrast. Both palettes start from a copy of the
 * system's, so roles not set here keep their system colours.
 */
#include "ui/dialog/dialog_colours.hpp"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Sets all three groups, so that disabled text stays white too.
void PaintWhiteOnBlue(QPalette& palette, QPalette::ColorRole background) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, background, kDialogBackground);
        palette.setColor(group, QPalette::WindowText, kDialogText);
        palette.setColor(group, QPalette::Text, kDialogText);
    }
}

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

}  // namespace

// The lighter colour goes on top whichever argument it is, so order does not matter. White on the
// dialog blue gives about 1.05 / 0.365 = 2.87.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DialogPalette(const QPalette& system) {
    QPalette palette = system;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, kDialogBackground);
        palette.setColor(group, QPalette::WindowText, kDialogText);
    }
    return palette;
}

// Base is the field's own ground; Window covers what is drawn around it.
QPalette ReadOnlyEditPalette(const QPalette& system) {
    QPalette palette = system;
    PaintWhiteOnBlue(palette, QPalette::Base);
    PaintWhiteOnBlue(palette, QPalette::Window);
    return palette;
}

}  // namespace quorvel
