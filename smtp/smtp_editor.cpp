#include "smtp/smtp_editor.hpp"

#include <string>
#include <utility>
#include <vector>

#include "catalogue/model_catalogue.hpp"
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
#include "smtp/smtp_carrier_preset.hpp"
#include "smtp/smtp_file.hpp"
#include "smtp/smtp_file_reader.hpp"

namespace quorvel {
namespace {

constexpr int kPlainFrames[] = {kSmtpModeFrame, kSmtpPicturesFrame, kSmtpCarrierFrame,
                                kSmtpSmsRemoteFrame};

template <typename Texts>
std::vector<std::u16string> Items(const Texts& texts) {
    return std::vector<std::u16string>(texts.begin(), texts.end());
}

}  // namespace

SmtpEditor::SmtpEditor(const EditorContext& ctx, SmtpEditorClass editorClass)
    : DialogModel(ctx.messages, ctx.app.UsesChineseMessages()),
      ctx_(ctx),
      variant_(SmtpEditorVariantOf(editorClass)) {
    SetTitle(std::u16string(EditorTitle(ctx_.app.modelIndex())));
    AddControls();
    AddBindings();

    const int language = ctx_.app.languageIndex();
    SetGprsEditsReadOnly(true);
    SetItems(kSmtpModeList, Items(OptionTexts(OptionTable::AutoManualSmtp, language)),
             kSmtpModeAuto);
    if (variant_.statusList != 0) {
        SetItems(variant_.statusList, Items(OptionTexts(OptionTable::OffVgaSms, language)),
                 kSmtpStatusVga);
    }
    // The Chinese names of the Chinese operators are shown only here, never after a change.
    FillAutoLists(ctx_.app.UsesChineseMessages());
    SetItems(variant_.smsRemoteList, SmsRemoteHourTexts(language), kSmsRemoteHourOff);
    ShowValues();
    ShowPresetPlaceholders();
    NameFields();
}

void SmtpEditor::AddControls() {
    const int language = ctx_.app.languageIndex();
    auto label = [&](int id, Label key, ControlKind kind = ControlKind::Static) {
        AddControl(
            Control{.id = id, .kind = kind, .text = std::u16string(LabelText(key, language))});
    };
    auto list = [&](int id) { AddControl(Control{.id = id, .kind = ControlKind::DropDown}); };
    auto edit = [&](int id, bool masked = false) {
        AddControl(Control{.id = id, .kind = ControlKind::Edit, .masked = masked});
    };

    label(kSmtpModeLabel, Label::SmtpMode);
    list(kSmtpModeList);
    label(kSmtpPicturesLabel, Label::PicturesPerDay);
    AddControl(Control{.id = kSmtpDailyLimitEdit, .kind = ControlKind::Edit, .digitsOnly = true});
    label(kSmtpUnlimitedNote, Label::NoteUnlimited);
    label(kSmtpCountryLabel, Label::Country);
    list(kSmtpCountryList);
    label(kSmtpOperatorLabel, Label::Operator);
    list(kSmtpOperatorList);
    if (variant_.statusLabel != 0) {
        label(variant_.statusLabel, Label::SmtpStatus);
        list(variant_.statusList);
    }
    label(variant_.smsRemoteLabel, Label::SmsRemoteControl);
    list(variant_.smsRemoteList);
    label(kSmtpHourUnit, Label::H);

    label(variant_.gprsGroup, Label::GprsSetting, ControlKind::GroupBox);
    label(kSmtpApnLabel, Label::Apn);
    edit(kSmtpApnEdit);
    label(kSmtpGprsAccountLabel, Label::Account);
    edit(kSmtpGprsAccountEdit);
    label(kSmtpGprsPasswordLabel, Label::PasswordAccount);
    edit(kSmtpGprsPasswordEdit, true);  // a secret on screen is never shown in clear

    label(kSmtpSenderGroup, Label::Sender, ControlKind::GroupBox);
    label(kSmtpServerLabel, Label::SmtpServer);
    edit(kSmtpServerEdit);
    label(kSmtpPortLabel, Label::PortSmtp);
    edit(kSmtpPortEdit);
    label(kSmtpSenderEmailLabel, Label::SenderEmail);
    edit(kSmtpSenderEmailEdit);
    label(kSmtpSenderPasswordLabel, Label::PasswordSender);
    edit(kSmtpSenderPasswordEdit, true);

    label(kSmtpRecipientsGroup, Label::Recipients, ControlKind::GroupBox);
    label(kSmtpRecipientLabel, Label::Email01);
    edit(kSmtpRecipientEdit);

    label(variant_.smsGroup, Label::Sms, ControlKind::GroupBox);
    label(variant_.phoneLabel, Label::PhoneNo);
    edit(variant_.phoneEdit);

    label(kSmtpSelectButton, Label::Select, ControlKind::Button);
    edit(kSmtpFolderEdit);
    label(kIdRead, Label::Read, ControlKind::Button);
    label(kSmtpGenerateButton, Label::Generate, ControlKind::Button);
    label(kIdCancel, Label::Exit, ControlKind::Button);

    for (int id : kPlainFrames) AddControl(Control{.id = id, .kind = ControlKind::GroupBox});
}

void SmtpEditor::AddBindings() {
    // The framework checks the daily limit first, so an empty 1002 stops every read.
    BindInt(kSmtpDailyLimitEdit, values_.maxImagesPerDay,
            IntRange{0, kMaxImagesPerDayLimit, RangeStyle::Framework});
    BindText(kSmtpRecipientEdit, values_.recipientEmail, variant_.emailLimit);
    BindText(kSmtpSenderEmailEdit, values_.senderEmail, variant_.emailLimit);
    BindText(kSmtpSenderPasswordEdit, values_.senderPassword, kSenderPasswordLimit);
    BindText(kSmtpServerEdit, values_.smtpServer, kSmtpServerLimit);
    BindText(kSmtpPortEdit, values_.smtpPort, kSmtpPortLimit);
    BindText(kSmtpGprsAccountEdit, values_.gprsAccount, kGprsTextLimit);
    BindText(kSmtpApnEdit, values_.apn, kGprsTextLimit);
    BindText(kSmtpGprsPasswordEdit, values_.gprsPassword, kGprsTextLimit);
    BindText(kSmtpFolderEdit, values_.outputFolder);
    BindText(variant_.phoneEdit, values_.phoneNumber, kSmtpPhoneLimit);
}

void SmtpEditor::FillAutoLists(bool chineseOperatorNames) {
    SetItems(kSmtpCountryList, Items(CountryNames(ctx_.app.languageIndex(), CountryListKind::Smtp)),
             0);
    SetItems(kSmtpOperatorList, Items(GprsOperatorNames(0, chineseOperatorNames)), 0);
}

void SmtpEditor::FillManualLists() {
    const std::u16string other(LabelText(Label::Other, ctx_.app.languageIndex()));
    SetItems(kSmtpCountryList, {other}, 0);
    SetItems(kSmtpOperatorList, {other}, 0);
}

void SmtpEditor::SetGprsEditsReadOnly(bool readOnly) {
    SetReadOnly(kSmtpApnEdit, readOnly);
    SetReadOnly(kSmtpGprsAccountEdit, readOnly);
    SetReadOnly(kSmtpGprsPasswordEdit, readOnly);
}

bool SmtpEditor::InAutoMode() const {
    return Selection(kSmtpModeList) == kSmtpModeAuto;
}

void SmtpEditor::OnTextChanged(int id) {
    if (id == kSmtpDailyLimitEdit) {
        OnDailyLimitChanged();
    } else {
        ReadControls();
    }
}

void SmtpEditor::OnSelectionChanged(int id) {
    if (id == kSmtpModeList) OnModeChanged();
    if (id == kSmtpCountryList) OnCountryChanged();
    ShowPresetPlaceholders();
}

void SmtpEditor::ShowPresetPlaceholders() {
    SmtpSettings chosen = values_;
    chosen.mode = Selection(kSmtpModeList);
    chosen.countryPosition = Selection(kSmtpCountryList);
    chosen.operatorPosition = Selection(kSmtpOperatorList);
    const bool known = InAutoMode() && ApplyCarrierPreset(chosen);
    const std::pair<int, std::u16string SmtpSettings::*> fields[] = {
        {kSmtpApnEdit, &SmtpSettings::apn},
        {kSmtpGprsAccountEdit, &SmtpSettings::gprsAccount},
        {kSmtpGprsPasswordEdit, &SmtpSettings::gprsPassword},
    };
    for (const auto& [id, field] : fields) {
        SetPlaceholder(id, known ? chosen.*field : std::u16string());
    }
}

void SmtpEditor::NameFields() {
    // clang-format off
    const std::pair<int, int> named[] = {
        {kSmtpModeList,           kSmtpModeLabel},
        {kSmtpDailyLimitEdit,     kSmtpPicturesLabel},
        {kSmtpCountryList,        kSmtpCountryLabel},
        {kSmtpOperatorList,       kSmtpOperatorLabel},
        {kSmtpApnEdit,            kSmtpApnLabel},
        {kSmtpGprsAccountEdit,    kSmtpGprsAccountLabel},
        {kSmtpGprsPasswordEdit,   kSmtpGprsPasswordLabel},
        {kSmtpServerEdit,         kSmtpServerLabel},
        {kSmtpPortEdit,           kSmtpPortLabel},
        {kSmtpSenderEmailEdit,    kSmtpSenderEmailLabel},
        {kSmtpSenderPasswordEdit, kSmtpSenderPasswordLabel},
        {kSmtpRecipientEdit,      kSmtpRecipientLabel},
        {kSmtpFolderEdit,         kSmtpSelectButton},
    };
    // clang-format on
    for (const auto& [field, label] : named) NameBy(field, {label});
    NameBy(variant_.smsRemoteList, {variant_.smsRemoteLabel});
    NameBy(variant_.phoneEdit, {variant_.smsGroup, variant_.phoneLabel});
    if (variant_.statusList != 0) NameBy(variant_.statusList, {variant_.statusLabel});
}

// Only the KA class reads its controls when the SMS Remote Control list closes unchosen.
void SmtpEditor::OnListDismissed(int id) {
    if (variant_.editorClass == SmtpEditorClass::CQuorvelKASmtp && id == variant_.smsRemoteList) {
        ReadControls();
    }
}

void SmtpEditor::OnClicked(int id) {
    if (id == kSmtpSelectButton) OnSelectFolder();
    if (id == kSmtpGenerateButton) OnGenerate();
    if (id == kIdRead) OnRead();
}

// Either direction empties the server, account and GPRS texts; the phone number and the
// folder stay.
void SmtpEditor::OnModeChanged() {
    ReadControls();
    for (std::u16string* text : {&values_.recipientEmail, &values_.senderEmail,
                                 &values_.senderPassword, &values_.smtpServer, &values_.smtpPort,
                                 &values_.gprsPassword, &values_.gprsAccount, &values_.apn}) {
        text->clear();
    }
    if (InAutoMode()) {
        SetGprsEditsReadOnly(true);
        FillAutoLists(false);
    } else {
        SetGprsEditsReadOnly(false);
        FillManualLists();
    }
    ShowValues();
}

void SmtpEditor::OnCountryChanged() {
    if (!InAutoMode()) return;
    SetItems(kSmtpOperatorList, Items(GprsOperatorNames(Selection(kSmtpCountryList), false)), 0);
}

// 100 and more: the framework's range message first, then 0.
void SmtpEditor::OnDailyLimitChanged() {
    ReadControls();
    if (values_.maxImagesPerDay > kMaxImagesPerDayLimit) {
        values_.maxImagesPerDay = 0;
        ShowValues();
    }
}

void SmtpEditor::OnSelectFolder() {
    values_.outputFolder = PickOutputFolder(ctx_.folders, values_.outputFolder);
    SetText(kSmtpFolderEdit, values_.outputFolder);
}

// The lists are read here; the texts are the values as the last read left them.
void SmtpEditor::OnGenerate() {
    values_.mode = Selection(kSmtpModeList);
    values_.countryPosition = Selection(kSmtpCountryList);
    values_.operatorPosition = Selection(kSmtpOperatorList);
    values_.smsRemoteControl = Selection(variant_.smsRemoteList);
    if (variant_.statusList != 0) values_.smtpStatus = Selection(variant_.statusList);
    // A typed folder that is empty or relative would land wherever the program runs.
    if (const auto refusal = TypedFolderRefusal(values_.outputFolder, chineseMessages())) {
        ShowMessage(messages(), *refusal);
        return;
    }
    ShowOutcome(messages(),
                GenerateSmtpFile(ctx_, values_, variant_.editorClass, values_.outputFolder));
}

}  // namespace quorvel

namespace quorvel {

// The folder's smtp.dat, shown as if the user had chosen and typed its values: the mode
// first (it empties the texts), then the lists, then the texts in the window's order.
void SmtpEditor::OnRead() {
    ReadMessagingFile(
        ctx_.files, messages(), OutputPath(values_.outputFolder, kSmtpFileName), u"SmtpCheckAddend",
        chineseMessages(),
        [this](const auto& bytes) {
            return ReadSmtpFile(bytes, variant_.editorClass, ctx_.settings.smtpAddend);
        },
        [this](const SmtpSettings& read) { ShowRead(read); });
}

void SmtpEditor::ShowRead(const SmtpSettings& read) {
    const bool manual = read.mode == kSmtpModeManual;
    UserChooses(kSmtpModeList, read.mode);
    if (!manual) {
        UserChooses(kSmtpCountryList, read.countryPosition);
        UserChooses(kSmtpOperatorList, read.operatorPosition);
    }
    if (variant_.statusList != 0) UserChooses(variant_.statusList, read.smtpStatus);
    UserChooses(variant_.smsRemoteList, read.smsRemoteControl);

    UserTypes(kSmtpDailyLimitEdit, FromUtf8(std::to_string(read.maxImagesPerDay)));
    if (manual) {
        // Auto mode's GPRS texts come from the carrier preset, not from the fields.
        UserTypes(kSmtpApnEdit, read.apn);
        UserTypes(kSmtpGprsAccountEdit, read.gprsAccount);
        UserTypes(kSmtpGprsPasswordEdit, read.gprsPassword);
    }
    UserTypes(kSmtpServerEdit, read.smtpServer);
    UserTypes(kSmtpPortEdit, read.smtpPort);
    UserTypes(kSmtpSenderEmailEdit, read.senderEmail);
    UserTypes(kSmtpSenderPasswordEdit, read.senderPassword);
    UserTypes(kSmtpRecipientEdit, read.recipientEmail);
    UserTypes(variant_.phoneEdit, read.phoneNumber);
}

}  // namespace quorvel
