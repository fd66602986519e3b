#include "ui/dialog/dialog_colours.hpp"

namespace quorvel {

namespace {

void PaintWhiteOnBlue(QPalette& palette, QPalette::ColorRole background) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, background, kDialogBackground);
        palette.setColor(group, QPalette::WindowText, kDialogText);
        palette.setColor(group, QPalette::Text, kDialogText);
    }
}

}  // namespace

QPalette DialogPalette(const QPalette& system) {
    QPalette palette = system;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, kDialogBackground);
        palette.setColor(group, QPalette::WindowText, kDialogText);
    }
    return palette;
}

QPalette ReadOnlyEditPalette(const QPalette& system) {
    QPalette palette = system;
    PaintWhiteOnBlue(palette, QPalette::Base);
    PaintWhiteOnBlue(palette, QPalette::Window);
    return palette;
}

}  // namespace quorvel
