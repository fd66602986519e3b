#pragma once
// The program's icon: a small trail camera, drawn by the program itself at every size a
// window, a task bar or a message box asks for.

#include <QIcon>

namespace quorvel {

// Needs a running QGuiApplication.
QIcon ProgramIcon();

}  // namespace quorvel

using quorvel::ProgramIcon;
