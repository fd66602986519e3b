/*
 * Carries the steps that the messaging editors share and that need no settings type. The mode,
 * country and operator live as selections in the dialog's lists, and these methods read them back
 * from there instead of keeping copies. Open sets the first state and then hands over to the
 * derived editor's virtual steps. After a file is written or refused, the outcome comes back
 * through FollowOutcome or ShowOutcomeAtField, which choose the message and the focus.
 */
#include "messaging/messaging_editor.hpp"

#include "catalogue/model_catalogue.hpp"
#include "common/files/card_folder.hpp"
#include "common/services/folder_picker.hpp"
#include "common/services/message_sink.hpp"
#include "messaging/sms_remote_hours.hpp"

namespace quorvel {

// Sets only the title. The layout and preset steps are pure virtual and cannot reach the derived
// editor from here, so they wait for Open.
MessagingEditor::MessagingEditor(const EditorContext& ctx, MessagingControls controls,
                                 CarrierLists carriers)
    : DialogModel(ctx.messages, ctx.app.messageLanguage()),
      ctx_(ctx),
      controls_(controls),
      carriers_(carriers) {
    SetTitle(std::u16string(EditorTitle(ctx_.app.modelIndex())));
}

// Asks the list, not the settings, whose mode is taken over only in TakeListChoices. List
// positions must therefore match the MessagingMode values.
bool MessagingEditor::InManualMode() const {
    return Selection(controls_.modeList) == static_cast<int>(MessagingMode::Manual);
}

void MessagingEditor::AddCaption(int id, Label label, ControlKind kind) {
    AddControl(
        Control{.id = id, .kind = kind, .text = std::u16string(LabelText(label, language()))});
}

void MessagingEditor::AddList(int id) {
    AddControl(Control{.id = id, .kind = ControlKind::DropDown});
}

void MessagingEditor::NameByCaptions(std::span<const std::pair<int, int>> named) {
    for (const auto& [field, caption] : named) NameBy(field, {caption});
}

void MessagingEditor::Open(OptionTable modeTexts) {
    SetItems(controls_.modeList, ListItems(OptionTexts(modeTexts, language())),
             static_cast<int>(MessagingMode::Auto));
    // Operators are listed for country 0, the one FillAutoLists selects.
    FillAutoLists(ChineseOperatorNames(true));
    SetItems(controls_.smsRemoteList, SmsRemoteHourTexts(language()), kSmsRemoteHourOff);
    LayOutForMode();
    ShowValues();
    ShowPresetPlaceholders();
}

// With chineseNamesAfterOpening false, Open still gets Chinese names, but a later RefillOperators
// or ChangeMode does not.
bool MessagingEditor::ChineseOperatorNames(bool opening) const {
    return ctx_.app.UsesChineseMessages() && (opening || carriers_.chineseNamesAfterOpening);
}

void MessagingEditor::FillAutoLists(bool chineseNames) {
    SetItems(controls_.countryList, ListItems(CountryNames(language(), carriers_.countries)), 0);
    SetItems(controls_.operatorList, carriers_.operatorNames(0, chineseNames), 0);
}

// One entry in each list keeps both selections at 0, so the stored country and operator mean a
// carrier only together with the mode.
void MessagingEditor::FillManualLists() {
    const std::u16string other(LabelText(Label::Other, language()));
    SetItems(controls_.countryList, {other}, 0);
    SetItems(controls_.operatorList, {other}, 0);
}

void MessagingEditor::RefillOperators() {
    // Position 0 is "Other" here; looking it up would list the first country's operators.
    if (InManualMode()) return;
    SetItems(controls_.operatorList,
             carriers_.operatorNames(Selection(controls_.countryList), ChineseOperatorNames(false)),
             0);
}

// 100 and more: the range message first, then 0.
void MessagingEditor::PicturesChanged(int& picturesPerDay, int max) {
    // Must come before the test, which needs the number just typed. With a max of 99, 99 stays and
    // 100 becomes 0.
    ReadControls();
    if (picturesPerDay > max) {
        picturesPerDay = 0;
        ShowValues();
    }
}

bool MessagingEditor::SelectFolder(std::u16string& folder) {
    const auto chosen = PickOutputFolder(
        ctx_.folders, FolderChoiceStart(folder, ctx_.cards, ctx_.configuration.userFolders));
    // Cancelling leaves both the setting and the field untouched.
    if (!chosen) return false;
    folder = *chosen;
    SetText(controls_.folderEdit, folder);
    return true;
}

// A typed folder that is empty or relative would land wherever the program runs, one on a
// card pulled out in the folder its mount left behind.
bool MessagingEditor::RefuseFolder(const std::u16string& folder) {
    const auto usable = CheckEditorFolder(folder, ctx_.cards, messageLanguage());
    if (!usable) ShowMessage(messages(), usable.failure().message, usable.failure().detail);
    return !usable;
}

void MessagingEditor::AddProfileButtons() {
    AddCaption(kIdSaveSettings, Label::SaveSettings, ControlKind::Button);
    AddCaption(kIdOpenSettings, Label::OpenSettings, ControlKind::Button);
}

bool MessagingEditor::OnProfileButton(int id, ProfileEditor& editor) {
    if (id != kIdSaveSettings && id != kIdOpenSettings) return false;
    // The click still counts as handled when there are no profile actions.
    if (ctx_.profiles == nullptr) return true;
    if (id == kIdSaveSettings) {
        ctx_.profiles->Save(editor);
    } else {
        ctx_.profiles->Open(editor);
    }
    return true;
}

AddendConfiguration MessagingEditor::AddendOf(MessagingFileKind file) const {
    return {file.addendName, file.standardAddend, ctx_.configuration.location};
}

// TakeConfiguredAddendNote stands last in the condition, so a failed write, a file without the
// addend or a standard value does not use up the run's single note.
void MessagingEditor::FollowOutcome(const GenerateOutcome& outcome, MessagingFileKind file) {
    const ConfiguredAddend addend{file.addendName, ctx_.configuration.*file.addend,
                                  file.standardAddend};
    // Only cameras that expect the configured addend accept the file: said once a run, under
    // the first file that carries it.
    if (outcome.result == GenerateOutcome::Result::Written && WritesAddend() &&
        addend.value != addend.standard && ctx_.app.TakeConfiguredAddendNote()) {
        ShowMessage(messages(), GenerateOutcomeText(outcome, messageLanguage()).text,
                    outcome.path + u"\n\n" +
                        ConfiguredAddendWrittenNote(
                            file.fileName, addend, ctx_.configuration.location, messageLanguage()));
        // The outcome text was part of the message above; going on would show it twice.
        return;
    }
    ShowOutcomeAtField(outcome);
}

void MessagingEditor::ShowOutcomeAtField(const GenerateOutcome& outcome) {
    ShowOutcome(messages(), outcome, messageLanguage());
    // 0 stands for no control, and the focus then stays where it is.
    if (const int field = ControlOfField(outcome.field); field != 0) RequestFocus(field);
}

// The first match wins, and since 0 means not found, no control listed here may have the id 0.
int ControlNamed(std::span<const NamedControl> named, std::string_view field) {
    for (const NamedControl& control : named) {
        if (control.field == field) return control.id;
    }
    return 0;
}

EditorContext MessagingEditor::ContextWithFiles(FileStore& files) const {
    EditorContext made{ctx_.app,           ctx_.messages, ctx_.folders,      ctx_.clock,
                       ctx_.capturedClock, files,         ctx_.configuration};
    // The list above does not cover profiles, so it is copied separately; otherwise the new
    // context would lose the profile actions.
    made.profiles = ctx_.profiles;
    return made;
}

}  // namespace quorvel
