#pragma once
// The main window (its layout is template kMainWindowTemplate in ui/templates): the interface
// language, the camera model, the three setup buttons and the cards mounted. Every change is
// applied to the state of the run and stored at once; a setup button ends the window as confirmed
// and records which editor the hand-over opens next.

#include <chrono>
#include <optional>
#include <string>

#include "app/card_contents.hpp"
#include "app/card_watch.hpp"
#include "common/dialog/dialog_model.hpp"
#include "run/program_configuration.hpp"

namespace quorvel {

class AppState;
class ClockSource;
class DialogRunner;
class FileStore;
class FolderPicker;
class LinkOpener;
class PreferenceStore;
class ProfileStore;

inline constexpr int kMainWindowTemplate = 102;
inline constexpr std::u16string_view kMainWindowTitle = u"Quorvel";

// Control ids of the main window.
inline constexpr int kSelectLanguageLabel = 1078;  // static "Select Language"
inline constexpr int kLanguageList = 1080;         // drop-down: the 15 languages
inline constexpr int kCameraModelLabel = 1079;     // static "Camera Model"
inline constexpr int kModelList = 1081;            // drop-down: the 17 models
inline constexpr int kCameraSetupButton = 1000;    // always enabled
inline constexpr int kMmsSetupButton = 1001;       // enabled when the model has an MMS editor
inline constexpr int kSmtpSetupButton = 1002;      // enabled when the model has an SMTP editor
inline constexpr int kUpdatesLinkButton = 1076;    // centred: opens the download page
inline constexpr int kVersionLine = 1077;          // static, centred: "Version:1.3.105"
inline constexpr int kListsFrame = 1082;           // unlabelled group box around the two lists
inline constexpr int kButtonsFrame = 1083;         // unlabelled group box around the setup buttons
inline constexpr int kApplyProfileButton = 1084;   // below the setup buttons: a profile to a card
inline constexpr int kCardsFrame = 1090;           // group box "Memory cards" around the card list
inline constexpr int kCardList = 1091;             // the mounted cards and what they hold
// The about entry: where the platform has a system menu it goes there with this command id;
// elsewhere it is a small button in the window ("About...").
inline constexpr int kAboutEntry = 0x10;

// The editor a setup button asks for.
enum class SetupChoice { Camera, Mms, Smtp };

// What the main window needs from the rest of the program.
struct MainWindowServices {
    AppState& app;
    PreferenceStore& preferences;
    MessageSink& messages;
    LinkOpener& links;
    DialogRunner& runner;    // runs the about box
    ProfileStore& profiles;  // Apply profile to card: the profile,
    FolderPicker& folders;   // the card's folder,
    FileStore& files;        // and the safe writing of its files
    const ClockSource& clock;
    ProgramConfiguration configuration;
    const CardWatch& cards = NoCardWatch();  // the cards the window lists
};

// How often the main window takes the newest look at the cards (the watch looks every
// kCardLookInterval): a card found at the first look shows soon after the start.
inline constexpr std::chrono::milliseconds kCardPollInterval{500};

class MainWindowModel : public DialogModel {
  public:
    // Opening the window reads the stored model again (without storing anything).
    explicit MainWindowModel(MainWindowServices services);

    // The editor to open once the window has ended as confirmed; nothing when it was closed.
    std::optional<SetupChoice> setupChoice() const { return setupChoice_; }

    // Puts the focus on a setup button: the one whose editor has just closed.
    void FocusSetupButton(SetupChoice choice);
    // Shows the cards of the watch's newest look; true when the list changed. Never waits.
    bool Poll() override;

  protected:
    void OnSelectionChanged(int id) override;
    void OnClicked(int id) override;

  private:
    void ShowLabels();
    void ShowLanguageList();
    void ShowButtonStates();
    void ExplainEnglishInterface();
    void ShowCards();
    void Choose(SetupChoice choice);
    void ApplyProfile();

    MainWindowServices services_;
    std::optional<SetupChoice> setupChoice_;
    std::vector<CardContents> cards_;
};

}  // namespace quorvel
