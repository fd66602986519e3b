#pragma once
// The steps the MMS and SMTP editors take alike, written once: the carrier lists of Auto and
// Manual mode, the preset shown in the locked fields, the mode change, the pictures-per-day
// rule, Select, Generate and Read. An editor names its controls by id and its settings by
// member, so the steps do not depend on what the members are called; the rules that are an
// editor's own (layouts, recipients, SMTP Status) stay in the editor.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/model_catalogue.hpp"
#include "common/dialog/dialog_model.hpp"
#include "common/editor_file_read.hpp"
#include "common/files/output_path.hpp"
#include "common/generate_outcome.hpp"
#include "common/labels.hpp"
#include "common/options.hpp"
#include "common/utf.hpp"
#include "messaging/country_list.hpp"
#include "messaging/messaging_file_read.hpp"
#include "messaging/messaging_mode.hpp"
#include "run/editor_context.hpp"
#include "run/profile_actions.hpp"

namespace quorvel {

// The controls both editors have, by the ids of the editor's template.
struct MessagingControls {
    int modeList;
    int countryList;
    int operatorList;
    int smsRemoteList;
    int picturesEdit;
    int folderEdit;
};

// Where the carrier lists come from.
struct CarrierLists {
    CountryListKind countries;
    // The operators at a country position; chineseNames gives China's two their Chinese names.
    std::vector<std::u16string> (*operatorNames)(int countrySlot, bool chineseNames);
    // Under the Chinese interface the MMS editors name China's operators in Chinese whenever
    // they list them, the SMTP editors only when they open.
    bool chineseNamesAfterOpening;
};

// The file an editor writes and reads, and its check addend: the configuration value that
// sets it, the member of the configuration that holds it and the standard one.
struct MessagingFileKind {
    std::u16string_view fileName;
    std::u16string_view addendName;
    std::uint16_t ProgramConfiguration::*addend;
    std::uint16_t standardAddend;
};

// A setting named as a profile names it ("senderEmail"), and the control that shows it.
struct NamedControl {
    std::string_view field;
    int id;
};

// The control of field among named; 0 for none.
int ControlNamed(std::span<const NamedControl> named, std::string_view field);

// A text field and the settings member it shows.
template <typename Settings>
struct EditedText {
    int edit;
    std::u16string Settings::*value;
};

// A field locked in Auto mode, and the preset text it shows as its placeholder there.
template <typename Preset>
struct PresetField {
    int edit;
    std::string_view Preset::*text;
};

// The settings members both editors have.
template <typename Settings>
struct MessagingFields {
    MessagingMode Settings::*mode;
    int Settings::*picturesPerDay;
    int Settings::*country;
    int Settings::*operatorIndex;
    int Settings::*smsRemoteHour;
    std::u16string Settings::*outputFolder;
    // Typed in Manual mode only: Auto mode writes the carrier preset in their place.
    std::span<const EditedText<Settings>> connectionTexts;
    // The other texts a mode change empties.
    std::span<const EditedText<Settings>> emptiedTexts;
    // The texts a mode change keeps.
    std::span<const EditedText<Settings>> keptTexts;
};

template <typename Texts>
std::vector<std::u16string> ListItems(const Texts& texts) {
    return std::vector<std::u16string>(texts.begin(), texts.end());
}

class MessagingEditor : public DialogModel {
  protected:
    MessagingEditor(const EditorContext& ctx, MessagingControls controls, CarrierLists carriers);

    const EditorContext& context() const { return ctx_; }
    Language language() const { return ctx_.app.language(); }
    bool InManualMode() const;

    // ----- what the editor decides itself -----
    // Locks and unlocks the fields (and fills the lists) that the chosen mode decides.
    virtual void LayOutForMode() = 0;
    // The chosen carrier's preset in the locked fields, through ShowPreset.
    virtual void ShowPresetPlaceholders() = 0;
    // The control of a setting named as a profile names it ("senderEmail"); 0 for none.
    virtual int ControlOfField(std::string_view field) const = 0;
    // The other models whose editors read the file too, but as other values, in model order.
    virtual std::vector<int> OtherModelsReading(std::span<const std::uint8_t> bytes) const = 0;
    // Whether the file Generate writes now carries the check addend (setup.dat only with
    // International numbers).
    virtual bool WritesAddend() const { return true; }

    // ----- building -----
    void AddCaption(int id, Label label, ControlKind kind = ControlKind::Static);
    void AddList(int id);
    // Ties each field to the caption that names it: {field, caption}.
    void NameByCaptions(std::span<const std::pair<int, int>> named);
    // The opening state after the editor's own lists: Auto chosen with the countries and the
    // first one's operators, SMS remote control Off, the Auto layout, the values and the
    // preset shown.
    void Open(OptionTable modeTexts);

    // ----- rules -----
    // A mode chosen: empties the texts the mode decides, refills the carrier lists for the
    // mode, lays the fields out and shows the values.
    template <typename Settings>
    void ChangeMode(Settings& settings, const MessagingFields<Settings>& fields);
    // A country chosen: in Auto mode its operators, the first chosen. Manual lists "Other".
    void RefillOperators();
    // In Auto mode the chosen operator's preset as placeholders of the locked fields, which
    // keep their texts; nothing in Manual mode.
    template <typename Preset>
    void ShowPreset(std::optional<Preset> (*lookup)(int country, int operatorIndex),
                    std::span<const PresetField<Preset>> fields);
    // Reads the controls; a number above max, after the range message, becomes 0.
    void PicturesChanged(int& picturesPerDay, int max);
    // Select: true when a folder was chosen and shown. Cancelled, the folder stays.
    bool SelectFolder(std::u16string& folder);

    // ----- Generate and Read -----
    // Takes the shared lists' choices into the settings (the editor takes its own before),
    // refuses a typed folder that is empty or relative or on a card pulled out, and shows
    // what write() ended with: a refusal puts the focus on the field it names; the first file
    // of a run written with a configured check addend says so under its message.
    template <typename Settings, typename Write>
    void Generate(Settings& settings, const MessagingFields<Settings>& fields,
                  MessagingFileKind file, Write write);
    // The folder's file, found in any letter case of its name, shown as if the user had chosen
    // and typed its values: the mode first (it empties the texts), the carrier, the hour, the
    // pictures, then chooseLists(read) for the editor's own lists, then the texts in the
    // window's order. A text the field rules leave locked (an SMS-only send choice locks the
    // connection texts and the e-mail) takes its value directly, so Generate writes what the
    // file holds. The folder, which the file does not hold, stays. A typed folder that
    // Generate refuses is refused here too. The message names the other models whose editors
    // would read the file as other values.
    template <typename Settings, typename Reader, typename ChooseLists>
    void Read(Settings& settings, const MessagingFields<Settings>& fields, MessagingFileKind file,
              Reader reader, ChooseLists chooseLists);

    // ----- profiles -----
    // Save settings... and Open settings..., after Read.
    void AddProfileButtons();
    // Hands editor to the profile actions for a click on either button; false for other ids.
    bool OnProfileButton(int id, ProfileEditor& editor);
    // The outcome's message, then the focus on the field a refusal names.
    void ShowOutcomeAtField(const GenerateOutcome& outcome);
    // The context with its files replaced: where a profile's file is made.
    EditorContext ContextWithFiles(FileStore& files) const;
    // Generate's steps without the folder: the lists' choices taken, then write(), whose
    // refusal is shown. True when the file was made.
    template <typename Settings, typename Write>
    bool MakeFile(Settings& settings, const MessagingFields<Settings>& fields, Write write);
    // Read's steps for bytes that come from elsewhere (a profile); path names them.
    template <typename Settings, typename Bytes, typename Reader, typename ChooseLists>
    bool ShowFile(Settings& settings, const MessagingFields<Settings>& fields,
                  MessagingFileKind file, const Bytes& bytes, std::u16string_view path,
                  std::u16string_view note, Reader reader, ChooseLists chooseLists);

  private:
    AddendConfiguration AddendOf(MessagingFileKind file) const;
    // After a refusal, the focus on the field it names; after a write, the note of a configured
    // addend the first time in the run.
    void FollowOutcome(const GenerateOutcome& outcome, MessagingFileKind file);
    bool ChineseOperatorNames(bool opening) const;
    void FillAutoLists(bool chineseNames);
    void FillManualLists();
    bool RefuseFolder(const std::u16string& folder);
    template <typename Settings>
    void TakeListChoices(Settings& settings, const MessagingFields<Settings>& fields);
    template <typename Settings>
    void ClearReadFields(const MessagingFields<Settings>& fields, const Settings& read);
    template <typename Settings>
    void ShowReadChoices(const MessagingFields<Settings>& fields, const Settings& read);
    template <typename Settings>
    void ShowReadTexts(Settings& settings, const MessagingFields<Settings>& fields,
                       const Settings& read);

    EditorContext ctx_;
    MessagingControls controls_;
    CarrierLists carriers_;
};

template <typename Settings>
void MessagingEditor::ChangeMode(Settings& settings, const MessagingFields<Settings>& fields) {
    for (const auto texts : {fields.connectionTexts, fields.emptiedTexts}) {
        for (const EditedText<Settings>& text : texts) (settings.*text.value).clear();
    }
    if (InManualMode()) {
        FillManualLists();
    } else {
        FillAutoLists(ChineseOperatorNames(false));
    }
    LayOutForMode();
    ShowValues();
}

template <typename Preset>
void MessagingEditor::ShowPreset(std::optional<Preset> (*lookup)(int, int),
                                 std::span<const PresetField<Preset>> fields) {
    const std::optional<Preset> preset = InManualMode() ? std::nullopt
                                                        : lookup(Selection(controls_.countryList),
                                                                 Selection(controls_.operatorList));
    for (const PresetField<Preset>& field : fields) {
        SetPlaceholder(field.edit, preset ? FromUtf8((*preset).*field.text) : std::u16string());
    }
}

template <typename Settings>
void MessagingEditor::TakeListChoices(Settings& settings, const MessagingFields<Settings>& fields) {
    settings.*fields.mode = static_cast<MessagingMode>(Selection(controls_.modeList));
    settings.*fields.country = Selection(controls_.countryList);
    settings.*fields.operatorIndex = Selection(controls_.operatorList);
    settings.*fields.smsRemoteHour = Selection(controls_.smsRemoteList);
}

template <typename Settings, typename Write>
void MessagingEditor::Generate(Settings& settings, const MessagingFields<Settings>& fields,
                               MessagingFileKind file, Write write) {
    TakeListChoices(settings, fields);
    if (RefuseFolder(settings.*fields.outputFolder)) return;
    FollowOutcome(write(), file);
}

template <typename Settings, typename Write>
bool MessagingEditor::MakeFile(Settings& settings, const MessagingFields<Settings>& fields,
                               Write write) {
    TakeListChoices(settings, fields);
    const GenerateOutcome outcome = write();
    if (outcome.result == GenerateOutcome::Result::Written) return true;
    ShowOutcomeAtField(outcome);
    return false;
}

template <typename Settings, typename Bytes, typename Reader, typename ChooseLists>
bool MessagingEditor::ShowFile(Settings& settings, const MessagingFields<Settings>& fields,
                               MessagingFileKind file, const Bytes& bytes, std::u16string_view path,
                               std::u16string_view note, Reader reader, ChooseLists chooseLists) {
    return ShowMessagingFile(
        bytes, messages(), path, AddendOf(file), messageLanguage(), reader,
        [&](const Settings& read) {
            ShowReadChoices(fields, read);
            chooseLists(read);
            ShowReadTexts(settings, fields, read);
        },
        note);
}

template <typename Settings, typename Reader, typename ChooseLists>
void MessagingEditor::Read(Settings& settings, const MessagingFields<Settings>& fields,
                           MessagingFileKind file, Reader reader, ChooseLists chooseLists) {
    const std::u16string folder = settings.*fields.outputFolder;
    if (RefuseFolder(folder)) return;
    const std::u16string path = ctx_.files.FindIgnoringCase(OutputPath(folder, file.fileName));
    const auto bytes = ReadEditorFile(ctx_.files, messages(), path, messageLanguage());
    if (!bytes) return;
    ShowMessagingFile(
        *bytes, messages(), path, AddendOf(file), messageLanguage(), reader,
        [&](const Settings& read) {
            ShowReadChoices(fields, read);
            chooseLists(read);
            ShowReadTexts(settings, fields, read);
        },
        {},
        [&] {
            return AlsoFitsNote(ModelNamesText(OtherModelsReading(*bytes)), messageLanguage());
        });
}

// Choosing the lists reads the controls; what they hold then must not raise a message about a
// field that Read is about to fill (an emptied pictures field, a phone1 over its limit): the
// pictures field shows the file's value, the texts nothing until they are typed.
template <typename Settings>
void MessagingEditor::ClearReadFields(const MessagingFields<Settings>& fields,
                                      const Settings& read) {
    SetText(controls_.picturesEdit, FromUtf8(std::to_string(read.*fields.picturesPerDay)));
    for (const auto texts : {fields.connectionTexts, fields.emptiedTexts, fields.keptTexts}) {
        for (const EditedText<Settings>& text : texts) SetText(text.edit, std::u16string());
    }
}

template <typename Settings>
void MessagingEditor::ShowReadChoices(const MessagingFields<Settings>& fields,
                                      const Settings& read) {
    ClearReadFields(fields, read);
    const MessagingMode mode = read.*fields.mode;
    UserChooses(controls_.modeList, static_cast<int>(mode));
    if (mode != MessagingMode::Manual) {
        UserChooses(controls_.countryList, read.*fields.country);
        UserChooses(controls_.operatorList, read.*fields.operatorIndex);
    }
    UserChooses(controls_.smsRemoteList, read.*fields.smsRemoteHour);
    UserTypes(controls_.picturesEdit, FromUtf8(std::to_string(read.*fields.picturesPerDay)));
}

// Typed in the window's order, so that the field rules lock and unlock as they would for the
// user; what a locked field did not take is then taken directly. Auto mode's connection texts
// are the preset's and stay out of the fields.
template <typename Settings>
void MessagingEditor::ShowReadTexts(Settings& settings, const MessagingFields<Settings>& fields,
                                    const Settings& read) {
    const bool manual = read.*fields.mode == MessagingMode::Manual;
    const std::span<const EditedText<Settings>> shown[] = {
        manual ? fields.connectionTexts : std::span<const EditedText<Settings>>(),
        fields.emptiedTexts, fields.keptTexts};
    for (const auto texts : shown) {
        for (const EditedText<Settings>& text : texts) UserTypes(text.edit, read.*text.value);
    }
    bool untaken = false;
    for (const auto texts : shown) {
        for (const EditedText<Settings>& text : texts) {
            if (settings.*text.value == read.*text.value) continue;
            settings.*text.value = read.*text.value;
            untaken = true;
        }
    }
    if (untaken) ShowValues();
}

}  // namespace quorvel
