#pragma once
// Every window of the program opened the way the program opens it, but over stand-in services
// that show nothing, store nothing and write nothing: for rendering the dialogs to look at
// them, and for measuring their texts in the tests.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialog/dialog_model.hpp"
#include "common/files/user_folders.hpp"
#include "common/services/clock.hpp"
#include "run/app_state.hpp"

namespace quorvel {

// The short code of an interface language 1..15 ("zh", "en", ... "ru").
std::string_view LanguageCode(Language language);

// The class name of a dialog template ("CSetupDlg", "CQuorvelKBMenu" ...); empty if unknown.
std::u16string_view DialogClassName(int templateNumber);

// The first model (1..17) whose windows include this template; 1 for the main window and
// the about box, 0 for a template no model opens.
int SampleModelFor(int templateNumber);

// The folders of the sample user, the same on every machine ("C:\Users\Photographer\..."
// on Windows, "/home/photographer/..." elsewhere).
const UserFolders& SampleUserFolders();

class SampleRun {
  public:
    // A run in this interface language with this camera model chosen. Language 1 runs on a
    // Chinese system, so that the whole interface is Chinese.
    SampleRun(Language language, int modelIndex);
    ~SampleRun();
    SampleRun(const SampleRun&) = delete;
    SampleRun& operator=(const SampleRun&) = delete;

    // The model of a dialog template as the program opens it for this run; nullptr for a
    // template that this run's model does not open. The model uses this run's services: keep
    // the run alive while the model lives.
    std::unique_ptr<DialogModel> Open(int templateNumber);

    // The texts of every message the models asked to show.
    const std::vector<std::u16string>& shownMessages() const;

  private:
    struct Services;
    AppState app_;
    std::unique_ptr<Services> services_;
};

}  // namespace quorvel
