#pragma once
// The windows of the desktop program: the main window and the editor of the current model
// for each setup button, built on the services of the front end.

#include <optional>

#include "app/card_watch.hpp"
#include "app/editor_profiles.hpp"
#include "app/hand_over.hpp"
#include "app/mail_check_flow.hpp"
#include "run/editor_context.hpp"

namespace quorvel {

class FileStore;
class FolderPicker;
class ClockSource;
class LinkOpener;
class PreferenceStore;
class ProfileStore;
struct CapturedClock;

// Everything the program's windows use; owned by the front end for the whole run.
struct ShellServices {
    AppState& app;
    PreferenceStore& preferences;
    MessageSink& messages;
    FolderPicker& folders;
    ProfileStore& profiles;
    const ClockSource& clock;
    CapturedClock& capturedClock;
    FileStore& files;
    LinkOpener& links;
    DialogRunner& runner;
    ProgramConfiguration configuration;
    const CardWatch& cards = NoCardWatch();  // the main window lists them, editors open on them
    // The e-mail account check of the SMTP editors; none: their Test button does nothing.
    MailAccountCheck* mailChecks = nullptr;
};

class ProgramWindows : public ShellWindows {
  public:
    explicit ProgramWindows(ShellServices services);

    std::unique_ptr<MainWindowModel> OpenMainWindow() override;
    // The class that the model catalogue names for the current model and this button.
    OpenedEditor OpenEditor(SetupChoice choice) override;

  private:
    ShellServices services_;
    EditorProfiles profiles_;  // Save settings... and Open settings... of every editor
    std::optional<MailCheckFlow> mailCheck_;  // Test e-mail account... of the SMTP editors
    EditorContext context_;                   // outlives every editor, which may keep it
};

}  // namespace quorvel
