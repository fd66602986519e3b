#pragma once
// Save settings... and Open settings... of the editors. Save makes the editor's file as
// Generate would and keeps it as a profile, the settings file that `quorvel-cli generate`
// reads; Open makes the profile's file for the editor and shows it as Read shows a file, with
// Read's rules and messages.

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
    const AppState& app;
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

    EditorProfileServices services_;
    std::u16string lastProfile_;  // where the next choice starts
};

}  // namespace quorvel
