#pragma once
// The colouring every dialog of the program shares: a blue background, static texts and
// read-only edits in white on it, every other control in the system's colours.

#include <QColor>
#include <QPalette>

namespace quorvel {

inline const QColor kDialogBackground(111, 153, 224);
inline const QColor kDialogText(255, 255, 255);

// The dialog's own palette, inherited by its labels and frames: white on blue.
QPalette DialogPalette(const QPalette& system);
// A read-only edit drawn like a static text.
QPalette ReadOnlyEditPalette(const QPalette& system);

}  // namespace quorvel
