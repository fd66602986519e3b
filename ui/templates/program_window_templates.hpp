#pragma once
// The layouts of the program's own windows: the about box and the main window.

#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

DialogTemplate AboutBoxLayout();
DialogTemplate MainWindowLayout();

}  // namespace quorvel
