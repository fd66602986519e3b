#pragma once
// Save settings... and Open settings... of the editors. Save makes the editor's file as
// Generate would and keeps it as its part of a profile, the settings file that
// `quorvel-cli generate` reads, beside the parts the profile holds already; Open makes the
// profile's file for the editor and shows it as Read shows a file, with Read's rules and
// messages.

#include <string>

#include "catalogue/app_state.hpp"
#include "catalogue/profile_actions.hpp"
#include "catalogue/program_settings.hpp"

namespace quorvel {

class ClockSource;
class FileStore;
class MessageSink;
class SettingsFileStore;

struct EditorProfileServices {
    AppState& app;  // remembers where the last profile was saved or opened
    MessageSink& messages;
    SettingsFileStore& store;
    FileStore& files;
    const ClockSource& clock;
    const ProgramSettings& settings;
};

class EditorProfiles : public ProfileActions {
  public:
    explicit EditorProfiles(EditorProfileServices services) : services_(services) {}

    void Save(ProfileEditor& editor) override;
    void Open(ProfileEditor& editor) override;

  private:
    int language() const { return services_.app.languageIndex(); }
    // Whether saving the editor's part into path goes ahead, and what of the file there is
    // kept: a profile of the same model keeps its other parts (after the question when it
    // holds this part already), and a file that is no profile is replaced whole if the user
    // agrees. kept is empty when nothing is kept. False, after the message or the user's No,
    // when nothing is to be saved: another model's profile, or a file that cannot be read.
    bool ChooseWhatToKeep(const std::u16string& path, const ProfileEditor& editor,
                          std::string& kept);

    EditorProfileServices services_;
};

}  // namespace quorvel
