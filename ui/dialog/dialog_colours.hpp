#pragma once
// The colouring every dialog of the program shares: a blue background, static texts and
// read-only edits in white on it, every other control in the system's colours.

#include <QColor>
#include <QPalette>
#include <QString>

namespace quorvel {

inline const QColor kDialogBackground(111, 153, 224);
inline const QColor kDialogText(255, 255, 255);

// The dialog's own palette, inherited by its labels and frames: white on blue.
QPalette DialogPalette(const QPalette& system);
// A frame: a light line that stands out on the blue (a style's own frame is drawn for a grey
// window and all but vanishes there), its title white like a static text.
QString FrameStyleSheet(bool titled);
// A read-only edit drawn like a static text.
QPalette ReadOnlyEditPalette(const QPalette& system);

}  // namespace quorvel
