#pragma once
// A window's icon, handed to the desktop once.

class QIcon;
class QWidget;

namespace quorvel {

// Sets the icon of a top-level window that has not been shown yet. Making a top-level widget's
// native window hands the desktop an icon twice: the native window takes its own or the
// application's icon as it is made, and the widget gives its icon again right after. On X11
// each time converts every size to the desktop's format and sends it to the X server (about
// 370 KB for the program icon's nine sizes), and the first is replaced before the window is
// ever mapped. A window without a parent widget gets an empty stand-in for the first, so the
// desktop gets the icon once, the same icon at the same sizes. A window with a parent widget
// keeps Qt's way: making it native early would make its parent's controls native too.
void SetWindowIconOnce(QWidget& window, const QIcon& icon);

}  // namespace quorvel
