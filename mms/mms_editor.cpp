/*
 * Runs the MMS settings dialog, where the controls hold what the user sees and settings_ holds
 * what goes into the file. Change handlers read the controls, then empty, lock or open fields and
 * show the settings again. Generating, reading and changing the mode go through shared base-class
 * steps, which receive this editor's settings, its field table and callbacks for the MMS-specific
 * part. The send entry and the connection type are not bound to settings, so they are copied over
 * just before a file is made.
 */
#include "mms/mms_editor.hpp"

#include <array>
#include <string>
#include <utility>

#include "catalogue/model_catalogue.hpp"
#include "common/files/card_folder.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "common/options.hpp"
#include "common/services/message_sink.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/country_list.hpp"
#include "mms/mms_file.hpp"
#include "mms/mms_file_reader.hpp"
#include "mms/mms_send_rules.hpp"
#include "run/program_configuration.hpp"

namespace quorvel {

namespace {

// A first number of 33 characters is over this limit and is emptied, not cut; the domestic limit
// comes from the variant.
constexpr int kInternationalPhoneLimit = 32;
// A recipient of this length unlocks the next one.
constexpr std::size_t kUnlockingLength = 5;

struct LabelControl {
    int id;
    Label label;
};

// The captions both variants share; the hour list's caption is in the variant table.
constexpr std::array<LabelControl, 16> kLabels = {{
    {kMmsModeLabel, Label::MmsMode},
    {kMmsStatusLabel, Label::MmsStatus},
    {kMmsPicturesLabel, Label::PicturesPerDay},
    {kMmsUnlimitedNote, Label::NoteUnlimited},
    {kMmsCountryLabel, Label::Country},
    {kMmsOperatorLabel, Label::Operator},
    {kMmsHourUnit, Label::H},
    {kMmsUrlLabel, Label::Url},
    {kMmsGatewayLabel, Label::Gateway},
    {kMmsPortLabel, Label::PortMms},
    {kMmsPhone1Label, Label::PhoneNo},
    {kMmsEmailLabel, Label::Email},
    {kMmsAccountLabel, Label::Account},
    {kMmsPasswordLabel, Label::PasswordAccount},
    {kMmsPhone2Label, Label::PhoneOrEmail},
    {kMmsPhone3Label, Label::PhoneOrEmail},
}};

// The ten text fields whose editable state the layouts decide.
constexpr std::array<int, 10> kTextFields = {
    kMmsUrlEdit,      kMmsApnEdit,    kMmsGatewayEdit, kMmsPortEdit,   kMmsAccountEdit,
    kMmsPasswordEdit, kMmsPhone1Edit, kMmsEmailEdit,   kMmsPhone2Edit, kMmsPhone3Edit};

// Phone2 and phone3 are in none of the three editable lists, so applying a layout leaves them
// locked until a change handler finds the recipient before them long enough.
constexpr std::array<int, 2> kAutoEditable = {kMmsPhone1Edit, kMmsEmailEdit};
constexpr std::array<int, 8> kManualEditable = {kMmsUrlEdit,    kMmsApnEdit,     kMmsGatewayEdit,
                                                kMmsPortEdit,   kMmsAccountEdit, kMmsPasswordEdit,
                                                kMmsPhone1Edit, kMmsEmailEdit};
constexpr std::array<int, 1> kSmsOnlyEditable = {kMmsPhone1Edit};

// Typed in Manual mode; Auto mode writes the carrier preset.
constexpr EditedText<MmsSettings> kConnectionTexts[] = {
    {kMmsUrlEdit, &MmsSettings::url},         {kMmsApnEdit, &MmsSettings::apn},
    {kMmsGatewayEdit, &MmsSettings::gateway}, {kMmsPortEdit, &MmsSettings::port},
    {kMmsAccountEdit, &MmsSettings::account}, {kMmsPasswordEdit, &MmsSettings::password},
};
// In the order in which they unlock one another.
constexpr EditedText<MmsSettings> kRecipientTexts[] = {
    {kMmsPhone1Edit, &MmsSettings::phone1},
    {kMmsEmailEdit, &MmsSettings::email},
    {kMmsPhone2Edit, &MmsSettings::phone2},
    {kMmsPhone3Edit, &MmsSettings::phone3},
};

// Lets the shared steps reach the members of MmsSettings through member pointers. A setting they
// have to handle needs its entry here.
constexpr MessagingFields<MmsSettings> kFields{
    .mode = &MmsSettings::mode,
    .picturesPerDay = &MmsSettings::picturesPerDay,
    .country = &MmsSettings::countrySlot,
    .operatorIndex = &MmsSettings::operatorIndex,
    .smsRemoteHour = &MmsSettings::smsRemoteHour,
    .outputFolder = &MmsSettings::outputFolder,
    .connectionTexts = kConnectionTexts,
    .emptiedTexts = kRecipientTexts,
    .keptTexts = {},
};

// Covers the same six controls as kConnectionTexts, paired here with the members of a preset
// instead of the settings.
constexpr PresetField<MmsPreset> kPresetFields[] = {
    {kMmsUrlEdit, &MmsPreset::url},         {kMmsApnEdit, &MmsPreset::apn},
    {kMmsGatewayEdit, &MmsPreset::gateway}, {kMmsPortEdit, &MmsPreset::port},
    {kMmsAccountEdit, &MmsPreset::account}, {kMmsPasswordEdit, &MmsPreset::password},
};

constexpr MessagingFileKind kMmsFile{kMmsFileName, kMmsAddendNameText,
                                     &ProgramConfiguration::mmsAddend, kDefaultMmsAddend};

// The fields a refusal of Generate can name.
constexpr NamedControl kRefusableFields[] = {
    {"phone1", kMmsPhone1Edit},   {"phone2", kMmsPhone2Edit}, {"phone3", kMmsPhone3Edit},
    {"email", kMmsEmailEdit},     {"url", kMmsUrlEdit},       {"apn", kMmsApnEdit},
    {"gateway", kMmsGatewayEdit}, {"port", kMmsPortEdit},     {"operatorIndex", kMmsOperatorList},
};

}  // namespace

// The base class is initialised before variant_, so its arguments look the variant up from
// editorClass. Using variant_ there would read a member that does not exist yet.
MmsEditor::MmsEditor(const EditorContext& ctx, MmsEditorClass editorClass)
    : MessagingEditor(
          ctx,
          MessagingControls{.modeList = kMmsModeList,
                            .countryList = kMmsCountryList,
                            .operatorList = kMmsOperatorList,
                            .smsRemoteList = MmsEditorVariantOf(editorClass).smsRemoteList,
                            .picturesEdit = kMmsPicturesEdit,
                            .folderEdit = kMmsFolderEdit},
          CarrierLists{CountryListKind::Mms, MmsOperatorNames, true}),
      variant_(MmsEditorVariantOf(editorClass)),
      model_(ctx.app.modelIndex()) {
    settings_.outputFolder = EditorStartFolder(ctx.cards, ctx.configuration.userFolders);
    // Controls come first because the bindings, lists and names that follow refer to them by id.
    AddControls();
    AddBindings();
    SetDefaultButton(kIdOk);
    // The entries depend on the variant and the model, so a send position has a meaning only
    // together with both.
    SetItems(kMmsSendList,
             ListItems(OptionTexts(MmsSendOptions(variant_.variant, model_), language())),
             settings_.sendPosition);
    SetItems(kMmsPhoneFormatList,
             ListItems(OptionTexts(OptionTable::DomesticInternational, language())),
             static_cast<int>(PhoneFormat::Domestic));
    Open(OptionTable::AutoManualMms);
    NameFields();
}

// The text limits given here for the bound fields appear again in AddBindings, so a changed limit
// has to be changed in both methods.
void MmsEditor::AddControls() {
    auto edit = [&](int id, int limit) {
        AddControl(Control{.id = id, .kind = ControlKind::Edit, .textLimit = limit});
    };

    AddCaption(kMmsGroup, Label::Mms, ControlKind::GroupBox);
    for (const LabelControl& label : kLabels) AddCaption(label.id, label.label);
    AddCaption(variant_.smsRemoteLabel, Label::SmsRemoteControl);

    AddList(kMmsModeList);
    AddList(kMmsSendList);
    AddControl(Control{
        .id = kMmsPicturesEdit, .kind = ControlKind::Edit, .digitsOnly = true, .centred = true});
    AddList(kMmsCountryList);
    AddList(kMmsOperatorList);
    AddList(variant_.smsRemoteList);
    AddList(kMmsConnectionList);
    edit(kMmsUrlEdit, kMmsUrlLimit);
    edit(kMmsApnEdit, kMmsApnLimit);
    edit(kMmsGatewayEdit, kMmsGatewayLimit);
    edit(kMmsPortEdit, kMmsPortLimit);
    // phone1 takes any length; the digit limit is a check of the read.
    edit(kMmsPhone1Edit, 0);
    AddList(kMmsPhoneFormatList);
    edit(kMmsEmailEdit, kMmsEmailLimit);
    edit(kMmsAccountEdit, kMmsAccountLimit);
    AddControl(Control{.id = kMmsPasswordEdit,
                       .kind = ControlKind::Edit,
                       .textLimit = kMmsPasswordLimit,
                       .masked = true});  // a secret on screen is never shown in clear
    edit(kMmsPhone2Edit, kMmsRecipientLimit);
    edit(kMmsPhone3Edit, kMmsRecipientLimit);
    // Typed or chosen with Select. No length limit: a longer chosen path must neither be cut
    // nor stop every later read of the fields.
    AddControl(Control{.id = kMmsFolderEdit, .kind = ControlKind::Edit});

    AddCaption(kMmsSelectButton, Label::Select, ControlKind::Button);
    AddCaption(kIdRead, Label::Read, ControlKind::Button);
    AddCaption(kIdOk, Label::Generate, ControlKind::Button);
    AddCaption(kIdCancel, Label::Exit, ControlKind::Button);
    AddProfileButtons();
}

void MmsEditor::AddBindings() {
    BindText(kMmsAccountEdit, settings_.account, kMmsAccountLimit);
    BindTypedText(kMmsFolderEdit, settings_.outputFolder);
    BindText(kMmsUrlEdit, settings_.url, kMmsUrlLimit);
    BindText(kMmsApnEdit, settings_.apn, kMmsApnLimit);
    BindText(kMmsPasswordEdit, settings_.password, kMmsPasswordLimit);
    BindText(kMmsGatewayEdit, settings_.gateway, kMmsGatewayLimit);
    BindText(kMmsPortEdit, settings_.port, kMmsPortLimit);
    BindText(kMmsPhone1Edit, settings_.phone1);
    // The check gets the whole settings and the model because a fixed length cannot express it:
    // the phone format also plays a part in what length is accepted.
    AddBindingCheck(kMmsPhone1Edit,
                    [this] { return CheckPhoneDigits(settings_, model_, messageLanguage()); });
    BindText(kMmsPhone2Edit, settings_.phone2, kMmsRecipientLimit);
    BindText(kMmsPhone3Edit, settings_.phone3, kMmsRecipientLimit);
    BindText(kMmsEmailEdit, settings_.email, kMmsEmailLimit);
    BindInt(kMmsPicturesEdit, settings_.picturesPerDay, IntRange{0, kPicturesPerDayMax});
}

// Locks the ten text fields before opening those of the layout, so the result does not depend on
// the layout that was there before. Phone2 and phone3 end up locked too, but their text is not
// emptied here.
void MmsEditor::ApplyLayout(Layout layout) {
    for (const int id : kTextFields) SetReadOnly(id, true);
    auto unlock = [this](const auto& ids) {
        for (const int id : ids) SetReadOnly(id, false);
    };
    switch (layout) {
        case Layout::Auto:
            unlock(kAutoEditable);
            break;
        case Layout::Manual:
            unlock(kManualEditable);
            break;
        case Layout::SmsOnly:
            unlock(kSmsOnlyEditable);
            break;
    }
}

// Refilling the connection list puts it back on APN, and CSD is offered in Manual mode only, so a
// caller that wants CSD must choose it after this call. The SMS-only layout is applied last
// because it overrides the mode: in Manual mode eight fields are opened first, then everything but
// phone1 is locked again.
void MmsEditor::LayOutForMode() {
    if (InManualMode()) {
        SetItems(kMmsConnectionList, {u"APN", u"CSD"}, static_cast<int>(ConnectionType::Apn));
        ApplyLayout(Layout::Manual);
    } else {
        SetItems(kMmsConnectionList, {u"APN"}, static_cast<int>(ConnectionType::Apn));
        ApplyLayout(Layout::Auto);
    }
    if (SendsSmsOnly()) ApplyLayout(Layout::SmsOnly);
}

// Asks the list itself, since settings_.sendPosition does not follow a new selection until
// TakeOwnLists runs.
bool MmsEditor::SendsSmsOnly() const {
    return IsSmsOnly(variant_.variant, model_, Selection(kMmsSendList));
}

// Phone3 is emptied in both cases because it depends on phone2. The texts are cleared in the
// settings only, so the caller has to follow with ShowValues to clear them on screen.
void MmsEditor::EmptyRecipients(bool phone2Too) {
    settings_.phone3.clear();
    SetReadOnly(kMmsPhone3Edit, true);
    if (!phone2Too) return;
    settings_.phone2.clear();
    SetReadOnly(kMmsPhone2Edit, true);
}

// The four kinds of field with consequences have handlers of their own. The connection texts and
// phone3 unlock nothing, so reading them is enough.
void MmsEditor::OnTextChanged(int id) {
    switch (id) {
        case kMmsPhone1Edit:
            OnPhone1Changed();
            break;
        case kMmsEmailEdit:
            OnEmailChanged();
            break;
        case kMmsPhone2Edit:
            OnPhone2Changed();
            break;
        case kMmsPicturesEdit:
            PicturesChanged(settings_.picturesPerDay, kPicturesPerDayMax);
            break;
        case kMmsUrlEdit:
        case kMmsApnEdit:
        case kMmsGatewayEdit:
        case kMmsPortEdit:
        case kMmsAccountEdit:
        case kMmsPasswordEdit:
        case kMmsPhone3Edit:
            ReadControls();
            break;
        default:
            break;
    }
}

// The connection list has no branch: choosing an entry changes no layout, and TakeOwnLists picks
// up its position later.
void MmsEditor::OnSelectionChanged(int id) {
    if (id == kMmsModeList) {
        ChangeMode(settings_, kFields);
    } else if (id == kMmsSendList) {
        OnSendChanged();
    } else if (id == kMmsCountryList) {
        RefillOperators();
        ShowValues();
    } else if (id == kMmsPhoneFormatList) {
        OnPhoneFormatChanged();
    } else if (id == kMmsOperatorList || id == variant_.smsRemoteList) {
        ReadControls();
    }
    // Comes after the branches, so that a changed mode or a refilled operator list is in place
    // before the preset is looked up.
    ShowPresetPlaceholders();
}

void MmsEditor::ShowPresetPlaceholders() {
    ShowPreset<MmsPreset>(LookupMmsPreset, kPresetFields);
}

void MmsEditor::NameFields() {
    // clang-format off
    constexpr std::pair<int, int> kNamed[] = {
        {kMmsModeList,        kMmsModeLabel},
        {kMmsSendList,        kMmsStatusLabel},
        {kMmsPicturesEdit,    kMmsPicturesLabel},
        {kMmsCountryList,     kMmsCountryLabel},
        {kMmsOperatorList,    kMmsOperatorLabel},
        {kMmsApnEdit,         kMmsConnectionList},  // the list is the APN field's caption
        {kMmsUrlEdit,         kMmsUrlLabel},
        {kMmsGatewayEdit,     kMmsGatewayLabel},
        {kMmsPortEdit,        kMmsPortLabel},
        {kMmsAccountEdit,     kMmsAccountLabel},
        {kMmsPasswordEdit,    kMmsPasswordLabel},
        {kMmsPhoneFormatList, kMmsPhone1Label},
        {kMmsEmailEdit,       kMmsEmailLabel},
        {kMmsPhone2Edit,      kMmsPhone2Label},
        {kMmsPhone3Edit,      kMmsPhone3Label},
    };
    // clang-format on
    NameByCaptions(kNamed);
    // This caption's id differs between the variants, so the pair cannot stand in the constant
    // table.
    NameBy(variant_.smsRemoteList, {variant_.smsRemoteLabel});
    // The list beside the first phone number names its format: "Phone No International".
    NameBy(kMmsPhone1Edit, {kMmsPhone1Label, kMmsPhoneFormatList});
    // These two have no caption control to take a name from: the connection list serves as a
    // caption itself, and no label is added for the folder.
    NameAs(kMmsConnectionList, std::u16string(LabelText(Label::Connection, language())));
    NameAs(kMmsFolderEdit, std::u16string(LabelText(Label::Folder, language())));
}

void MmsEditor::OnClicked(int id) {
    if (id == kMmsSelectButton) OnSelect();
    if (id == kIdRead) OnRead();
    // Receives every clicked id, including the two handled above.
    OnProfileButton(id, *this);
}

void MmsEditor::OnOk() {
    OnGenerate();
}

// Changes the layout but does not store the new send position.
void MmsEditor::OnSendChanged() {
    if (SendsSmsOnly()) {
        ApplyLayout(Layout::SmsOnly);
        ShowValues();
        return;
    }
    // Auto mode keeps the layout it has, even the SMS-only one, until the mode changes.
    if (InManualMode()) ApplyLayout(Layout::Manual);
    ReadControls();
}

// The limit is applied before the unlocking test, so an overlong number counts as empty. In
// International format, 33 characters become none, and phone2 and phone3 are then emptied and
// locked. Five characters open phone2, while four close both later recipients.
void MmsEditor::OnPhone1Changed() {
    ReadControls();
    const int limit = settings_.phoneFormat == PhoneFormat::International
                          ? kInternationalPhoneLimit
                          : variant_.domesticPhoneLimit;
    if (static_cast<int>(settings_.phone1.size()) > limit) settings_.phone1.clear();
    if (settings_.phone1.size() < kUnlockingLength) {
        EmptyRecipients(true);
    } else {
        SetReadOnly(kMmsPhone2Edit, false);
    }
    ShowValues();
}

// There are three outcomes. Four characters or fewer empty and lock both later recipients; five or
// more with an @ open phone2; five or more without one, such as "users", change nothing, so an
// address still being typed does not disturb the other fields.
void MmsEditor::OnEmailChanged() {
    ReadControls();
    if (settings_.email.size() < kUnlockingLength) {
        EmptyRecipients(true);
        ShowValues();
    } else if (settings_.email.find(u'@') != std::u16string::npos) {
        SetReadOnly(kMmsPhone2Edit, false);
        ShowValues();
    }
}

// Passes false because phone2 is the field being typed in; clearing it as well would wipe a number
// before it reached five characters.
void MmsEditor::OnPhone2Changed() {
    ReadControls();
    if (settings_.phone2.size() < kUnlockingLength) {
        EmptyRecipients(false);
    } else {
        SetReadOnly(kMmsPhone3Edit, false);
    }
    ShowValues();
}

// Writes the setting directly. It decides both the length limit of phone1 and the answer of
// WritesAddend.
void MmsEditor::OnPhoneFormatChanged() {
    if (Selection(kMmsPhoneFormatList) == static_cast<int>(PhoneFormat::International)) {
        settings_.phoneFormat = PhoneFormat::International;
        ShowMessage(messages(), MessageText(Message::PhoneNotDisplayed, messageLanguage()));
    } else {
        settings_.phoneFormat = PhoneFormat::Domestic;
    }
}

void MmsEditor::OnSelect() {
    if (SelectFolder(settings_.outputFolder)) ShowValues();
}

// Must run before the settings are turned into a file. The list position is cast straight to
// ConnectionType, so the items in LayOutForMode have to keep the order of the enum's values.
void MmsEditor::TakeOwnLists() {
    settings_.sendPosition = Selection(kMmsSendList);
    settings_.connectionType = static_cast<ConnectionType>(Selection(kMmsConnectionList));
}

void MmsEditor::OnGenerate() {
    TakeOwnLists();
    // The callback reads settings_ when it is called, not when it is made, so it sees whatever the
    // shared step has stored there by then.
    Generate(settings_, kFields, kMmsFile, [this] {
        return GenerateMmsFile(context(), settings_, variant_.variant, model_,
                               settings_.outputFolder);
    });
}

// The names are those in kRefusableFields, so a refusal about a further field needs an entry there
// to lead to its control.
int MmsEditor::ControlOfField(std::string_view field) const {
    return ControlNamed(kRefusableFields, field);
}

std::vector<int> MmsEditor::OtherModelsReading(std::span<const std::uint8_t> bytes) const {
    return OtherMmsModelsReading(bytes, model_, context().configuration.mmsAddend);
}

bool MmsEditor::WritesAddend() const {
    return settings_.phoneFormat == PhoneFormat::International;
}

MessagingFileReading<DecodedMmsRecords> MmsEditor::ReadBytes(
    std::span<const std::uint8_t> bytes) const {
    return ReadMmsFile(bytes, model_, context().configuration.mmsAddend);
}

// The send entry decides the layout, as a mode change lays the fields out for it. The phone
// format is chosen as the user chooses it, so International numbers give their notice.
void MmsEditor::ChooseOwnLists(const MmsSettings& file) {
    // Must precede LayOutForMode, which looks at this selection to decide on the SMS-only layout.
    SetSelection(kMmsSendList, file.sendPosition);
    LayOutForMode();
    // Must follow LayOutForMode, whose refill would put the list back on APN and lose a CSD read
    // from the file.
    UserChooses(kMmsConnectionList, static_cast<int>(file.connectionType));
    UserChooses(kMmsPhoneFormatList, static_cast<int>(file.phoneFormat));
}

void MmsEditor::OnRead() {
    Read(
        settings_, kFields, kMmsFile, [this](const auto& bytes) { return ReadBytes(bytes); },
        [this](const MmsSettings& file) { ChooseOwnLists(file); });
}

std::u16string_view MmsEditor::FileName() const {
    return kMmsFileName;
}

// Unlike OnGenerate, writes through the given file store and into the given folder, leaving
// settings_.outputFolder out of it. The callback captures both parameters by reference, so it must
// not be kept beyond this call.
bool MmsEditor::MakeFile(FileStore& files, const std::u16string& folder) {
    TakeOwnLists();
    return MessagingEditor::MakeFile(settings_, kFields, [&] {
        return GenerateMmsFile(ContextWithFiles(files), settings_, variant_.variant, model_,
                               folder);
    });
}

bool MmsEditor::ShowFile(std::span<const std::uint8_t> bytes, std::u16string_view shownPath,
                         std::u16string_view note, std::span<const ShownPassword> passwords) {
    return MessagingEditor::ShowFile(
        settings_, kFields, kMmsFile, bytes, shownPath, note,
        [this, passwords](const auto& file) {
            auto reading = ReadBytes(file);
            // Replaces the decoded password before the settings are shown; the bytes stay as they
            // are. Entries with another name are passed over, and with an empty list the file's
            // own password remains. The span is a view, so its entries must outlive the call.
            for (const ShownPassword& password : passwords) {
                if (password.name == "password") reading.decoded.settings.password = password.text;
            }
            return reading;
        },
        [this](const MmsSettings& file) { ChooseOwnLists(file); });
}

// Takes the text from the control and not from settings_, so it is what the field holds now. The
// name has to match the one ShowFile compares with.
std::vector<ShownPassword> MmsEditor::PasswordsShown() const {
    return {{"password", control(kMmsPasswordEdit).text}};
}

// The model index picks the variant here, and the constructor keeps the same index for the send
// options and the file.
std::unique_ptr<DialogModel> OpenMmsEditor(const EditorContext& ctx) {
    return std::make_unique<MmsEditor>(ctx, MmsEditorFor(ctx.app.modelIndex()));
}

}  // namespace quorvel
