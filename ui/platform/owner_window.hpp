#pragma once
// The window that a message box, a question or a file dialog belongs to. Opened over it, the
// box stays above it (WM_TRANSIENT_FOR on X11; the owner window on Windows, where an owned box
// also gets no taskbar button of its own), so a click on the window it blocks cannot bury it.
// The boxes stay application-modal: the window under them takes no input until they close.

#include <QList>

class QWidget;

namespace quorvel {

// The modal window in front (an editor, the main window, or a box over it), else the active
// window, else the one dialog window of the program that is showing; never a hidden window.
// nullptr when no window of the program is showing (at start-up, before the main window).
QWidget* OwnerWindow();

// The same choice from the given modal and active windows and the program's windows.
QWidget* OwnerAmong(QWidget* modal, QWidget* active, const QList<QWidget*>& windows);

}  // namespace quorvel
