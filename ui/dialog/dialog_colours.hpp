#pragma once
// The colouring every dialog of the program shares: a blue background, static texts and
// read-only edits in white on it, every other control in the system's colours.

#include <QColor>
#include <QPalette>
#include <QString>

namespace quorvel {

inline const QColor kDialogBackground(111, 153, 224);
inline const QColor kDialogText(255, 255, 255);
// The ring around the focused control: dark enough to stand out from the blue and from the
// white of edits and buttons (white on this blue would not: under 3:1).
inline const QColor kFocusRing(16, 32, 72);
// A frame's line and the radius of its corners in pixels (FrameBox).
inline const QColor kFrameLine(255, 255, 255, 170);
inline constexpr int kFrameRadius = 3;

// The contrast ratio of two colours as the accessibility guidelines define it: 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The dialog's own palette, inherited by its labels and frames: white on blue.
QPalette DialogPalette(const QPalette& system);
// A read-only edit drawn like a static text.
QPalette ReadOnlyEditPalette(const QPalette& system);

}  // namespace quorvel
