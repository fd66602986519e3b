#include "mms/mms_editor.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/editor_file_read.hpp"
#include "common/folder_picker.hpp"
#include "common/generate_outcome.hpp"
#include "common/labels.hpp"
#include "common/message_sink.hpp"
#include "common/messages.hpp"
#include "common/options.hpp"
#include "common/output_path.hpp"
#include "common/utf.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/country_list.hpp"
#include "messaging/messaging_file_read.hpp"
#include "mms/mms_file.hpp"
#include "mms/mms_file_reader.hpp"
#include "mms/mms_preset_step.hpp"
#include "mms/mms_send_rules.hpp"

namespace quorvel {

namespace {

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

constexpr std::array<int, 2> kAutoEditable = {kMmsPhone1Edit, kMmsEmailEdit};
constexpr std::array<int, 8> kManualEditable = {kMmsUrlEdit,    kMmsApnEdit,     kMmsGatewayEdit,
                                                kMmsPortEdit,   kMmsAccountEdit, kMmsPasswordEdit,
                                                kMmsPhone1Edit, kMmsEmailEdit};
constexpr std::array<int, 1> kSmsOnlyEditable = {kMmsPhone1Edit};

template <typename Texts>
std::vector<std::u16string> Items(const Texts& texts) {
    return std::vector<std::u16string>(texts.begin(), texts.end());
}

}  // namespace

MmsEditor::MmsEditor(const EditorContext& ctx, MmsEditorClass editorClass)
    : DialogModel(ctx.messages, ctx.app.UsesChineseMessages()),
      ctx_(ctx),
      variant_(MmsEditorVariantOf(editorClass)),
      model_(ctx.app.modelIndex()) {
    SetTitle(std::u16string(EditorTitle(model_)));
    AddControls();
    AddBindings();
    SetDefaultButton(kIdOk);

    const int language = ctx_.app.languageIndex();
    SetItems(kMmsModeList, Items(OptionTexts(OptionTable::AutoManualMms, language)),
             static_cast<int>(MmsMode::Auto));
    SetItems(kMmsSendList, Items(OptionTexts(MmsSendOptions(variant_.variant, model_), language)),
             settings_.sendPosition);
    FillAutoLists();
    SetItems(variant_.smsRemoteList, SmsRemoteHourTexts(language), kSmsRemoteHourOff);
    SetItems(kMmsPhoneFormatList, Items(OptionTexts(OptionTable::DomesticInternational, language)),
             static_cast<int>(PhoneFormat::Domestic));
    ApplyLayout(Layout::Auto);
    ShowValues();
    ShowPresetPlaceholders();
    NameFields();
}

void MmsEditor::AddControls() {
    const int language = ctx_.app.languageIndex();
    auto caption = [&](int id, Label key, ControlKind kind) {
        AddControl(
            Control{.id = id, .kind = kind, .text = std::u16string(LabelText(key, language))});
    };
    auto list = [&](int id) { AddControl(Control{.id = id, .kind = ControlKind::DropDown}); };
    auto edit = [&](int id, int limit) {
        AddControl(Control{.id = id, .kind = ControlKind::Edit, .textLimit = limit});
    };

    caption(kMmsGroup, Label::Mms, ControlKind::GroupBox);
    for (const LabelControl& label : kLabels) {
        caption(label.id, label.label, ControlKind::Static);
    }
    caption(variant_.smsRemoteLabel, Label::SmsRemoteControl, ControlKind::Static);

    list(kMmsModeList);
    list(kMmsSendList);
    AddControl(Control{
        .id = kMmsPicturesEdit, .kind = ControlKind::Edit, .digitsOnly = true, .centred = true});
    list(kMmsCountryList);
    list(kMmsOperatorList);
    list(variant_.smsRemoteList);
    list(kMmsConnectionList);
    edit(kMmsUrlEdit, kMmsUrlLimit);
    edit(kMmsApnEdit, kMmsApnLimit);
    edit(kMmsGatewayEdit, kMmsGatewayLimit);
    edit(kMmsPortEdit, kMmsPortLimit);
    // phone1 takes any length; the digit limit is a check of the read.
    edit(kMmsPhone1Edit, 0);
    list(kMmsPhoneFormatList);
    edit(kMmsEmailEdit, kMmsEmailLimit);
    edit(kMmsAccountEdit, kMmsAccountLimit);
    AddControl(Control{.id = kMmsPasswordEdit,
                       .kind = ControlKind::Edit,
                       .textLimit = kMmsPasswordLimit,
                       .masked = true});  // a secret on screen is never shown in clear
    edit(kMmsPhone2Edit, kMmsRecipientLimit);
    edit(kMmsPhone3Edit, kMmsRecipientLimit);
    // Set only by Select. No length limit: a longer chosen path must neither be cut nor
    // stop every later read of the fields.
    AddControl(Control{.id = kMmsFolderEdit, .kind = ControlKind::Edit, .readOnly = true});

    caption(kMmsSelectButton, Label::Select, ControlKind::Button);
    caption(kIdRead, Label::Read, ControlKind::Button);
    caption(kIdOk, Label::Generate, ControlKind::Button);
    caption(kIdCancel, Label::Exit, ControlKind::Button);
}

void MmsEditor::AddBindings() {
    BindText(kMmsAccountEdit, settings_.account, kMmsAccountLimit);
    BindText(kMmsFolderEdit, settings_.outputFolder);
    BindText(kMmsUrlEdit, settings_.url, kMmsUrlLimit);
    BindText(kMmsApnEdit, settings_.apn, kMmsApnLimit);
    BindText(kMmsPasswordEdit, settings_.password, kMmsPasswordLimit);
    BindText(kMmsGatewayEdit, settings_.gateway, kMmsGatewayLimit);
    BindText(kMmsPortEdit, settings_.port, kMmsPortLimit);
    BindText(kMmsPhone1Edit, settings_.phone1);
    AddBindingCheck(kMmsPhone1Edit,
                    [this] { return PhoneDigitRefusal(settings_, model_, chineseMessages()); });
    BindText(kMmsPhone2Edit, settings_.phone2, kMmsRecipientLimit);
    BindText(kMmsPhone3Edit, settings_.phone3, kMmsRecipientLimit);
    BindText(kMmsEmailEdit, settings_.email, kMmsEmailLimit);
    BindInt(kMmsPicturesEdit, settings_.picturesPerDay, IntRange{0, kPicturesPerDayMax});
}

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

void MmsEditor::FillAutoLists() {
    SetItems(kMmsCountryList, Items(CountryNames(ctx_.app.languageIndex(), CountryListKind::Mms)),
             0);
    SetItems(kMmsOperatorList, MmsOperatorNames(0, ctx_.app.UsesChineseMessages()), 0);
    SetItems(kMmsConnectionList, {u"APN"}, static_cast<int>(ConnectionType::Apn));
}

void MmsEditor::FillManualLists() {
    const std::u16string other(LabelText(Label::Other, ctx_.app.languageIndex()));
    SetItems(kMmsCountryList, {other}, 0);
    SetItems(kMmsOperatorList, {other}, 0);
    SetItems(kMmsConnectionList, {u"APN", u"CSD"}, static_cast<int>(ConnectionType::Apn));
}

bool MmsEditor::InManualMode() const {
    return Selection(kMmsModeList) == static_cast<int>(MmsMode::Manual);
}

bool MmsEditor::SendsSmsOnly() const {
    return IsSmsOnly(variant_.variant, model_, Selection(kMmsSendList));
}

void MmsEditor::EmptyRecipients(bool phone2Too) {
    settings_.phone3.clear();
    SetReadOnly(kMmsPhone3Edit, true);
    if (!phone2Too) return;
    settings_.phone2.clear();
    SetReadOnly(kMmsPhone2Edit, true);
}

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
            OnPicturesChanged();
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

void MmsEditor::OnSelectionChanged(int id) {
    if (id == kMmsModeList) {
        OnModeChanged();
    } else if (id == kMmsSendList) {
        OnSendChanged();
    } else if (id == kMmsCountryList) {
        OnCountryChanged();
    } else if (id == kMmsPhoneFormatList) {
        OnPhoneFormatChanged();
    } else if (id == kMmsOperatorList || id == variant_.smsRemoteList) {
        ReadControls();
    }
    ShowPresetPlaceholders();
}

void MmsEditor::ShowPresetPlaceholders() {
    MmsSettings chosen = settings_;
    chosen.mode = InManualMode() ? MmsMode::Manual : MmsMode::Auto;
    chosen.countrySlot = Selection(kMmsCountryList);
    chosen.operatorIndex = Selection(kMmsOperatorList);
    const std::optional<MmsSettings> preset =
        chosen.mode == MmsMode::Auto ? ApplyMmsPreset(chosen) : std::nullopt;
    const std::pair<int, std::u16string MmsSettings::*> fields[] = {
        {kMmsUrlEdit, &MmsSettings::url},         {kMmsApnEdit, &MmsSettings::apn},
        {kMmsGatewayEdit, &MmsSettings::gateway}, {kMmsPortEdit, &MmsSettings::port},
        {kMmsAccountEdit, &MmsSettings::account}, {kMmsPasswordEdit, &MmsSettings::password},
    };
    for (const auto& [id, field] : fields) {
        SetPlaceholder(id, preset ? (*preset).*field : std::u16string());
    }
}

void MmsEditor::NameFields() {
    // clang-format off
    const std::pair<int, int> named[] = {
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
        {kMmsPhone1Edit,      kMmsPhone1Label},
        {kMmsPhoneFormatList, kMmsPhone1Label},
        {kMmsEmailEdit,       kMmsEmailLabel},
        {kMmsPhone2Edit,      kMmsPhone2Label},
        {kMmsPhone3Edit,      kMmsPhone3Label},
        {kMmsFolderEdit,      kMmsSelectButton},
    };
    // clang-format on
    for (const auto& [field, label] : named) NameBy(field, {label});
    NameBy(variant_.smsRemoteList, {variant_.smsRemoteLabel});
    NameBy(kMmsConnectionList, {kMmsConnectionList});
}

void MmsEditor::OnClicked(int id) {
    if (id == kMmsSelectButton) OnSelect();
    if (id == kIdRead) OnRead();
}

void MmsEditor::OnOk() {
    OnGenerate();
}

void MmsEditor::OnModeChanged() {
    for (std::u16string* text :
         {&settings_.url, &settings_.apn, &settings_.gateway, &settings_.port, &settings_.account,
          &settings_.password, &settings_.email, &settings_.phone1, &settings_.phone2,
          &settings_.phone3}) {
        text->clear();
    }
    if (InManualMode()) {
        FillManualLists();
        ApplyLayout(Layout::Manual);
    } else {
        FillAutoLists();
        ApplyLayout(Layout::Auto);
    }
    if (SendsSmsOnly()) ApplyLayout(Layout::SmsOnly);
    ShowValues();
}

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

void MmsEditor::OnCountryChanged() {
    if (!InManualMode()) {
        SetItems(kMmsOperatorList,
                 MmsOperatorNames(Selection(kMmsCountryList), ctx_.app.UsesChineseMessages()), 0);
    }
    ShowValues();
}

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

void MmsEditor::OnPhone2Changed() {
    ReadControls();
    if (settings_.phone2.size() < kUnlockingLength) {
        EmptyRecipients(false);
    } else {
        SetReadOnly(kMmsPhone3Edit, false);
    }
    ShowValues();
}

void MmsEditor::OnPicturesChanged() {
    ReadControls();
    if (settings_.picturesPerDay > kPicturesPerDayMax) {
        settings_.picturesPerDay = 0;
        ShowValues();
    }
}

void MmsEditor::OnPhoneFormatChanged() {
    if (Selection(kMmsPhoneFormatList) == static_cast<int>(PhoneFormat::International)) {
        settings_.phoneFormat = PhoneFormat::International;
        ShowMessage(messages(), MessageText(Message::PhoneNotDisplayed, chineseMessages()));
    } else {
        settings_.phoneFormat = PhoneFormat::Domestic;
    }
}

void MmsEditor::OnSelect() {
    settings_.outputFolder = PickOutputFolder(ctx_.folders, settings_.outputFolder);
    ShowValues();
}

void MmsEditor::OnGenerate() {
    settings_.mode = static_cast<MmsMode>(Selection(kMmsModeList));
    settings_.sendPosition = Selection(kMmsSendList);
    settings_.countrySlot = Selection(kMmsCountryList);
    settings_.operatorIndex = Selection(kMmsOperatorList);
    settings_.connectionType = static_cast<ConnectionType>(Selection(kMmsConnectionList));
    settings_.smsRemoteHour = Selection(variant_.smsRemoteList);
    // A typed folder that is empty or relative would land wherever the program runs.
    if (const auto refusal = TypedFolderRefusal(settings_.outputFolder, chineseMessages())) {
        ShowMessage(messages(), *refusal);
        return;
    }
    ShowOutcome(messages(),
                GenerateMmsFile(ctx_, settings_, variant_.variant, model_, settings_.outputFolder));
}

}  // namespace quorvel

namespace quorvel {

// The folder's setup.dat, shown as if the user had chosen and typed its values, in the order
// the rules expect: the mode first (it empties the texts), the phone format before phone 1
// (it decides the digit limit), the recipients in their unlocking order.
void MmsEditor::OnRead() {
    ReadMessagingFile(
        ctx_.files, messages(), OutputPath(settings_.outputFolder, kMmsFileName), u"MmsCheckAddend",
        chineseMessages(),
        [this](const auto& bytes) { return ReadMmsFile(bytes, model_, ctx_.settings.mmsAddend); },
        [this](const MmsSettings& read) { ShowRead(read); });
}

void MmsEditor::ShowRead(const MmsSettings& read) {
    const bool manual = read.mode == MmsMode::Manual;
    UserChooses(kMmsModeList, static_cast<int>(read.mode));
    UserChooses(kMmsSendList, read.sendPosition);
    if (!manual) {
        UserChooses(kMmsCountryList, read.countrySlot);
        UserChooses(kMmsOperatorList, read.operatorIndex);
    }
    UserChooses(kMmsConnectionList, static_cast<int>(read.connectionType));
    UserChooses(variant_.smsRemoteList, read.smsRemoteHour);
    // Without the notice a chosen International format shows: the file already has it.
    SetSelection(kMmsPhoneFormatList, static_cast<int>(read.phoneFormat));
    settings_.phoneFormat = read.phoneFormat;

    UserTypes(kMmsPicturesEdit, FromUtf8(std::to_string(read.picturesPerDay)));
    if (manual) {
        // Auto mode's texts come from the carrier preset, not from the fields.
        UserTypes(kMmsUrlEdit, read.url);
        UserTypes(kMmsApnEdit, read.apn);
        UserTypes(kMmsGatewayEdit, read.gateway);
        UserTypes(kMmsPortEdit, read.port);
        UserTypes(kMmsAccountEdit, read.account);
        UserTypes(kMmsPasswordEdit, read.password);
    }
    for (const auto& [id, text] :
         {std::pair{kMmsPhone1Edit, &read.phone1}, std::pair{kMmsEmailEdit, &read.email},
          std::pair{kMmsPhone2Edit, &read.phone2}, std::pair{kMmsPhone3Edit, &read.phone3}}) {
        if (!text->empty()) UserTypes(id, *text);
    }
}

}  // namespace quorvel
