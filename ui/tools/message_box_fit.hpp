#pragma once
// Whether a message box shows all of itself: its title, its texts and its size on a small
// screen. The text-fit tool and the tests measure every message in every language with it.

#include <QSize>
#include <QString>
#include <vector>

class QMessageBox;

namespace quorvel {

// What of a shown box does not fit, one sentence each; empty when everything does. maxSize is
// the room the box has on the screen, title bar included.
std::vector<QString> FindMessageBoxMisfits(const QMessageBox& box, QSize maxSize,
                                           int titleBarHeight);

}  // namespace quorvel
