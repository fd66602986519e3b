#pragma once
// Save settings... and Open settings... of the editors. Save makes the editor's file as
// Generate would and keeps it as its part of a profile, the file that
// `quorvel-cli generate` reads, beside the parts the profile holds already; Open makes the
// profile's file for the editor and shows it as Read shows a file, with Read's rules and
// messages.

#include <string>

#include "common/outcome.hpp"
#include "run/app_state.hpp"
#include "run/profile_actions.hpp"
#include "run/program_configuration.hpp"

namespace quorvel {

class ClockSource;
class FileStore;
class MessageSink;
class PreferenceStore;
class ProfileStore;

struct EditorProfileServices {
    AppState& app;                 // remembers where the last profile was saved or opened,
    PreferenceStore& preferences;  // and keeps it for the next run
    MessageSink& messages;
    ProfileStore& store;
    FileStore& files;
    const ClockSource& clock;
    const ProgramConfiguration& configuration;
};

class EditorProfiles : public ProfileActions {
  public:
    explicit EditorProfiles(EditorProfileServices services) : services_(services) {}

    void Save(ProfileEditor& editor) override;
    void Open(ProfileEditor& editor) override;

  private:
    Language language() const { return services_.app.language(); }
    // Why saving into a path stops: the user has been told, or has said No.
    struct SaveStopped {};
    // What saving the editor's part into path keeps of the file there: a profile of the same
    // model keeps its other parts (after a question when it holds this part already); nothing
    // (an empty text) is kept of no file, an empty one, or one that is no profile and that the
    // user agrees to replace whole. Stopped, after the message or the user's No, for another
    // model's profile, a file that cannot be read, or a No.
    Outcome<std::string, SaveStopped> WhatToKeep(const std::u16string& path,
                                                 const ProfileEditor& editor);

    EditorProfileServices services_;
};

}  // namespace quorvel
