#pragma once
// The hand-over between the main window and the editors: a loop, never nested windows, so
// going back and forth keeps at most one main window or editor alive.

#include <memory>

#include "app/main_window_model.hpp"

namespace quorvel {

class DialogRunner;

struct OpenedEditor {
    std::unique_ptr<DialogModel> model;  // nothing: no editor could be made, the program ends
    int templateNumber = 0;
};

// Makes the windows the hand-over shows.
class ShellWindows {
  public:
    virtual ~ShellWindows() = default;
    virtual std::unique_ptr<MainWindowModel> OpenMainWindow() = 0;
    // The editor of the current model for a setup button.
    virtual OpenedEditor OpenEditor(SetupChoice choice) = 0;
};

// Main window, then the editor its setup button asks for; an editor that ends by Exit,
// Escape or its close box brings a fresh main window. Returns when the program ends: the
// main window closed, or an editor ended in any other way.
void RunHandOver(ShellWindows& windows, DialogRunner& runner);

}  // namespace quorvel
