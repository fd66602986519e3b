#pragma once
// What every editor model is given when it opens: the state of the run, the services of
// the front end and the program's configuration.

#include "common/services/card_presence.hpp"
#include "run/app_state.hpp"
#include "run/program_configuration.hpp"

namespace quorvel {

class MessageSink;
class FolderPicker;
class ClockSource;
class FileStore;
class ProfileActions;
class MailCheckActions;
struct CapturedClock;

struct EditorContext {
    AppState& app;  // the editors take the run's one-time notes from it
    MessageSink& messages;
    FolderPicker& folders;
    const ClockSource& clock;
    CapturedClock& capturedClock;  // shared by every editor of the run
    FileStore& files;
    ProgramConfiguration configuration;
    // Save settings... and Open settings...; without them the two buttons do nothing.
    ProfileActions* profiles = nullptr;
    // The cards: an editor opens on the only one, and refuses a folder on one pulled out.
    const CardPresence& cards = NoCardsListed();
    // Test e-mail account... of the SMTP editors; without it the button does nothing.
    MailCheckActions* mailCheck = nullptr;
};

}  // namespace quorvel
