#pragma once
// The services of a main window that lists one card, whose MENU.DAT a KL camera wrote: for
// the tests of the card list, on the model and in the widgets alike. The link opener and the
// dialog runner are the test's own.

#include <memory>

#include "app/card_watch.hpp"
#include "app/main_window_model.hpp"
#include "support/fakes.hpp"

namespace quorvel::testing {

struct CardWindowServices {
    CardWindowServices();

    MainWindowServices Services(LinkOpener& links, DialogRunner& runner);

    AppState app;
    MemoryPreferenceStore store;
    RecordingMessageSink messages;
    ScriptedProfileStore profiles;
    ScriptedFolderPicker folders;
    FaultInjectingFileStore files;
    FixedClock clock;
    ProgramConfiguration configuration;
    std::shared_ptr<ListedVolumes> volumes = std::make_shared<ListedVolumes>();
    CardWatch watch{volumes};  // not started: a test looks with watch.LookOnce()
    TempFolder card;
};

}  // namespace quorvel::testing
