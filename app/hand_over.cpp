#include "app/hand_over.hpp"

#include "common/services/dialog_runner.hpp"

namespace quorvel {

namespace {

// The window is gone when this returns; only its choice is kept. Back from an editor, the
// button that opened it has the focus.
std::optional<SetupChoice> RunMainWindow(ShellWindows& windows, DialogRunner& runner,
                                         std::optional<SetupChoice> returnedFrom) {
    const std::unique_ptr<MainWindowModel> window = windows.OpenMainWindow();
    if (returnedFrom) window->FocusSetupButton(*returnedFrom);
    runner.RunModal(*window, kMainWindowTemplate);
    if (window->end() != DialogEnd::Ok) return std::nullopt;
    return window->setupChoice();
}

// Whether the editor ended by Exit, which asks for a fresh main window.
bool RunEditor(ShellWindows& windows, DialogRunner& runner, SetupChoice choice) {
    const OpenedEditor editor = windows.OpenEditor(choice);
    if (!editor.model) return false;
    runner.RunModal(*editor.model, editor.templateNumber);
    return editor.model->end() == DialogEnd::Exit;
}

}  // namespace

void RunHandOver(ShellWindows& windows, DialogRunner& runner) {
    std::optional<SetupChoice> returnedFrom;
    for (;;) {
        const std::optional<SetupChoice> choice = RunMainWindow(windows, runner, returnedFrom);
        if (!choice) return;
        if (!RunEditor(windows, runner, *choice)) return;
        returnedFrom = choice;
    }
}

}  // namespace quorvel
