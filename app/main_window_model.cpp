/*
 * Shows the state held in AppState and writes each choice back to it. The constructor adds the
 * controls empty, then fills them through the Show methods, which read AppState or cards_ and can
 * be run again after a change. OnSelectionChanged updates AppState before it redraws or stores
 * anything. Poll keeps the card list current, while OnClicked runs a dialog on top of this window,
 * opens the download page or ends the window through Choose, leaving setupChoice_ for the caller.
 */
#include "app/main_window_model.hpp"

#include <filesystem>

#include "app/about_box_model.hpp"
#include "app/card_application_text.hpp"
#include "app/english_interface_note.hpp"
#include "app/profile_folder.hpp"
#include "app/program_version.hpp"
#include "app/stored_preferences.hpp"
#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/about_box_texts.hpp"
#include "common/card_labels.hpp"
#include "common/files/card_folder.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "common/services/dialog_runner.hpp"
#include "common/services/folder_picker.hpp"
#include "common/services/link_opener.hpp"
#include "common/services/message_sink.hpp"
#include "common/services/profile_store.hpp"
#include "profile/card_application.hpp"
#include "profile/profile_texts.hpp"
#include "run/app_state.hpp"

namespace quorvel {

namespace {

std::vector<std::u16string> Texts(const std::vector<std::u16string_view>& views) {
    return std::vector<std::u16string>(views.begin(), views.end());
}

std::u16string VersionLine(Language language) {
    return AboutBoxTextOf(AboutBoxText::VersionLine, language, kProgramVersion);
}

Control Static(int id) {
    return Control{.id = id, .kind = ControlKind::Static};
}
Control DropDown(int id) {
    return Control{.id = id, .kind = ControlKind::DropDown};
}
Control Button(int id) {
    return Control{.id = id, .kind = ControlKind::Button};
}
Control Frame(int id) {
    return Control{.id = id, .kind = ControlKind::GroupBox};
}

}  // namespace

// The base class is initialised first, so it reads services before the move into services_. In the
// body only services_ may be used: the parameter has been moved from, and its configuration may be
// empty.
MainWindowModel::MainWindowModel(MainWindowServices services)
    : DialogModel(services.messages, services.app.messageLanguage()),
      services_(std::move(services)) {
    SetTitle(std::u16string(kMainWindowTitle));
    AddControl(Frame(kListsFrame));
    AddControl(Static(kSelectLanguageLabel));
    AddControl(DropDown(kLanguageList));
    AddControl(Static(kCameraModelLabel));
    AddControl(DropDown(kModelList));
    NameBy(kLanguageList, {kSelectLanguageLabel});
    NameBy(kModelList, {kCameraModelLabel});
    AddControl(Frame(kButtonsFrame));
    AddControl(Button(kCameraSetupButton));
    AddControl(Button(kMmsSetupButton));
    AddControl(Button(kSmtpSetupButton));
    AddControl(Button(kApplyProfileButton));
    Control link = Button(kUpdatesLinkButton);
    link.centred = true;
    AddControl(std::move(link));
    Control version = Static(kVersionLine);
    version.centred = true;
    AddControl(std::move(version));
    AddControl(Frame(kCardsFrame));
    AddControl(Control{.id = kCardList, .kind = ControlKind::List});
    NameBy(kCardList, {kCardsFrame});
    AddControl(Button(kAboutEntry));

    ShowLabels();
    ShowLanguageList();
    // Each main window reads the stored model again: a model chosen while the store
    // refuses writes lasts only until the next main window.
    services_.app.RestoreModel(ReadStoredModel(services_.preferences));
    // Model indices count from 1 and list rows from 0, so model 5 selects row 4. RestoreModel has
    // to run before this line and before ShowButtonStates, as both read modelIndex().
    SetItems(kModelList, Texts(ModelListEntries()), services_.app.modelIndex() - 1);
    ShowButtonStates();
    cards_ = services_.cards.Contents();
    ShowCards();
    SetPollInterval(kCardPollInterval);
}

// Sets texts only, so it can be repeated after each language change. The card rows are not
// covered; ShowCards has to redraw those.
void MainWindowModel::ShowLabels() {
    const Language language = services_.app.language();
    SetText(kSelectLanguageLabel, std::u16string(LabelText(Label::SelectLanguage, language)));
    SetText(kCameraModelLabel, std::u16string(LabelText(Label::CameraModel, language)));
    SetText(kCameraSetupButton, std::u16string(LabelText(Label::CameraSetup, language)));
    SetText(kMmsSetupButton, std::u16string(LabelText(Label::MmsSetup, language)));
    SetText(kSmtpSetupButton, std::u16string(LabelText(Label::SmtpSetup, language)));
    SetText(kApplyProfileButton, std::u16string(LabelText(Label::ApplyProfileToCard, language)));
    SetText(kUpdatesLinkButton, std::u16string(LabelText(Label::ClickForUpdates, language)));
    SetText(kVersionLine, VersionLine(language));
    SetText(kCardsFrame, std::u16string(CardLabelText(CardLabel::MemoryCards, language)));
    // The about entry follows messageLanguage(), as the about box itself does, not language() like
    // the lines above.
    SetText(kAboutEntry, AboutBoxTextOf(AboutBoxText::Entry, services_.app.messageLanguage()));
}

void MainWindowModel::ShowCards() {
    const Language language = services_.app.language();
    std::vector<std::u16string> entries;
    for (const CardContents& card : cards_) entries.push_back(CardEntry(card, language));
    // An empty list gets one line saying that no card was found. cards_ itself stays empty, so a
    // row here need not stand for a card.
    if (entries.empty()) entries.emplace_back(CardLabelText(CardLabel::NoCardFound, language));
    SetItems(kCardList, std::move(entries), -1);
}

// Compares the contents and not just the number of cards, so one card exchanged for a different
// one is a change too. When nothing differs, the list is not rebuilt.
bool MainWindowModel::Poll() {
    std::vector<CardContents> cards = services_.cards.Contents();
    if (cards == cards_) return false;
    cards_ = std::move(cards);
    ShowCards();
    return true;
}

// The entries themselves depend on whether the interface is in Chinese, so a language change
// rebuilds the list and takes the position from AppState again.
void MainWindowModel::ShowLanguageList() {
    const AppState& app = services_.app;
    SetItems(kLanguageList, Texts(LanguageListEntries(app.language() == Language::Chinese)),
             app.LanguageListPosition());
}

// Reads the index from AppState, so the model has to be restored or selected there first. The
// camera button is not touched and keeps its state.
void MainWindowModel::ShowButtonStates() {
    const int model = services_.app.modelIndex();
    SetEnabled(kMmsSetupButton, IsMmsAvailable(model));
    SetEnabled(kSmtpSetupButton, IsSmtpAvailable(model));
}

void MainWindowModel::OnSelectionChanged(int id) {
    AppState& app = services_.app;
    if (id == kLanguageList) {
        // Everything below reads the new language from AppState, so this comes first. The cards
        // are redrawn from cards_ without a new look at them, and the note comes last, after the
        // choice has been shown and passed on for storing.
        app.SelectLanguage(Selection(kLanguageList));
        ShowLanguageList();
        ShowLabels();
        ShowCards();
        StorePreference(services_.preferences, kLanguagePreference, app.StoredLanguageValue());
        if (app.chineseRequested()) ExplainEnglishInterface();
    } else if (id == kModelList) {
        // The row goes in, but modelIndex() is what is stored: by the constructor's mapping, row 4
        // is kept as 5.
        app.SelectModel(Selection(kModelList));
        StorePreference(services_.preferences, kModelPreference,
                        static_cast<std::uint32_t>(app.modelIndex()));
        ShowButtonStates();
    }
}

void MainWindowModel::OnClicked(int id) {
    switch (id) {
        case kCameraSetupButton:
            Choose(SetupChoice::Camera);
            break;
        case kMmsSetupButton:
            Choose(SetupChoice::Mms);
            break;
        case kSmtpSetupButton:
            Choose(SetupChoice::Smtp);
            break;
        case kApplyProfileButton:
            ApplyProfile();
            break;
        case kUpdatesLinkButton:
            // Without a browser the address is shown, for copying into one.
            if (!services_.links.Open(services_.configuration.downloadPage)) {
                ShowMessage(messages(), MessageText(Message::NoBrowser, messageLanguage()),
                            services_.configuration.downloadPage);
            }
            break;
        case kAboutEntry: {
            // The about box runs while this window stays open, unlike the editors, which are
            // opened after this window has ended.
            AboutBoxModel about(messages(), services_.app.messageLanguage(),
                                services_.configuration);
            services_.runner.RunModal(about, kAboutBoxTemplate);
            break;
        }
        default:
            break;
    }
}

// The profile applied last in this run is offered again without asking, so the next card
// takes the button and its folder; the folder dialog names it. A failed Apply keeps it too, so
// the card can be tried again once mended. Cancelling the folder forgets it: the next press
// asks for a profile again, starting where the last profile was saved or opened (in this run
// or an earlier one). The card's folder dialog starts where an editor would open.
void MainWindowModel::ApplyProfile() {
    AppState& app = services_.app;
    const Language language = app.language();
    std::u16string profile = app.appliedProfile();
    if (profile.empty()) {
        const auto chosen = services_.profiles.PickFileToOpen(
            ProfileToOpen(app.lastProfile(), services_.configuration.userFolders),
            ProfileMessage(ProfileText::ApplyProfileTitle, language));
        // A cancelled dialog and an empty path end here alike, before either remembered profile is
        // changed.
        if (!chosen || chosen->empty()) return;
        profile = *chosen;
        // Done before the card folder is asked for, so a cancel there still keeps this file as the
        // next starting point.
        RememberLastProfile(app, services_.preferences, profile);
    }
    // The title carries only the file name: a profile at /profiles/gate.toml is named as
    // gate.toml.
    const auto card = PickOutputFolder(
        services_.folders, EditorStartFolder(services_.cards, services_.configuration.userFolders),
        ProfileMessage(ProfileText::CardFolderTitle, language,
                       std::filesystem::path(profile).filename().u16string()));
    if (!card) {
        app.RememberAppliedProfile({});
        return;
    }
    // Checked before the profile is applied, so a missing card gives its own message and
    // ApplyProfileToCard is not reached.
    if (const auto inserted = CheckCardInserted(*card, services_.cards, app.messageLanguage());
        !inserted) {
        app.RememberAppliedProfile(profile);  // for the card once it is back
        ShowMessage(messages(), inserted.failure().message, inserted.failure().detail);
        return;
    }
    const CardApplication applied = ApplyProfileToCard(profile, *card, services_.configuration,
                                                       services_.clock, services_.files);
    // Remembered whatever the outcome; success and failure differ only in the text made from
    // applied.
    app.RememberAppliedProfile(profile);
    const ExplainedMessage text = CardApplicationText(applied, language);
    ShowMessage(messages(), text.text, text.detail);
}

// Chosen Chinese on a system that does not run in Chinese keeps the interface English (the
// files still ask the camera for Chinese); the user is told why once a run.
void MainWindowModel::ExplainEnglishInterface() {
    // The once-a-run mark is asked of AppState because the hand-over replaces this window after an
    // editor ends by Exit; a member here would start afresh.
    if (!services_.app.TakeEnglishInterfaceNote()) return;
    ShowMessage(messages(), EnglishInterfaceNote());
}

void MainWindowModel::FocusSetupButton(SetupChoice choice) {
    switch (choice) {
        case SetupChoice::Camera:
            RequestFocus(kCameraSetupButton);
            break;
        case SetupChoice::Mms:
            RequestFocus(kMmsSetupButton);
            break;
        case SetupChoice::Smtp:
            RequestFocus(kSmtpSetupButton);
            break;
    }
}

// The window ends as if confirmed: its controls are read, then it closes.
void MainWindowModel::Choose(SetupChoice choice) {
    // If the controls cannot be read, the window stays open and setupChoice_ is not changed. The
    // choice is set before End, so it is there as soon as the window counts as ended.
    if (!ReadControls()) return;
    setupChoice_ = choice;
    End(DialogEnd::Ok);
}

}  // namespace quorvel
