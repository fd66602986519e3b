/*
 * Runs the dialog that edits, generates and reads the SMTP settings file for both editor classes.
 * The constructor adds the controls, binds the edits to values_ and fills the status list if the
 * class has one. Text changes bring what is typed into values_, while the status choice is taken
 * in just before a file is made. Generating, reading and the profile calls go through
 * MessagingEditor, which is given values_, the field table fields_ and callbacks for the SMTP
 * part. Ids that differ between the classes come from variant_, where a status id of 0 means there
 * is no such control.
 */
#include "smtp/smtp_editor.hpp"

#include <string>
#include <utility>

#include "catalogue/model_catalogue.hpp"
#include "common/files/card_folder.hpp"
#include "common/labels.hpp"
#include "common/mail_check_texts.hpp"
#include "common/options.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/country_list.hpp"
#include "run/mail_check_actions.hpp"
#include "run/program_configuration.hpp"
#include "smtp/smtp_file.hpp"
#include "smtp/smtp_file_reader.hpp"
#include "smtp/smtp_validation.hpp"

namespace quorvel {
namespace {

// These frames have no caption text, so AddControls makes them in a loop of its own instead of
// through AddCaption.
constexpr int kPlainFrames[] = {kSmtpModeFrame, kSmtpPicturesFrame, kSmtpCarrierFrame,
                                kSmtpSmsRemoteFrame};

// Typed in Manual mode; Auto mode writes the carrier preset.
constexpr EditedText<SmtpSettings> kGprsTexts[] = {
    {kSmtpApnEdit, &SmtpSettings::apn},
    {kSmtpGprsAccountEdit, &SmtpSettings::gprsAccount},
    {kSmtpGprsPasswordEdit, &SmtpSettings::gprsPassword},
};
// Handed over as emptiedTexts, so a text listed here is lost when the mode changes. One that has
// to survive belongs in keptTexts, as the phone number does.
constexpr EditedText<SmtpSettings> kAccountTexts[] = {
    {kSmtpServerEdit, &SmtpSettings::smtpServer},
    {kSmtpPortEdit, &SmtpSettings::smtpPort},
    {kSmtpSenderEmailEdit, &SmtpSettings::senderEmail},
    {kSmtpSenderPasswordEdit, &SmtpSettings::senderPassword},
    {kSmtpRecipientEdit, &SmtpSettings::recipientEmail},
};

// The same three edits as in kGprsTexts, paired with the preset's members instead of the
// settings'. An edit added to one table normally needs its row in the other.
constexpr PresetField<GprsPreset> kPresetFields[] = {
    {kSmtpApnEdit, &GprsPreset::apn},
    {kSmtpGprsAccountEdit, &GprsPreset::account},
    {kSmtpGprsPasswordEdit, &GprsPreset::password},
};

// Holds a pointer to member, not an addend: it says which configuration value applies, and the
// value itself is found in the configuration at run time. The compiled default beside it is
// 0x5C3A.
constexpr MessagingFileKind kSmtpFile{kSmtpFileName, kSmtpAddendNameText,
                                      &ProgramConfiguration::smtpAddend, kDefaultSmtpAddend};

}  // namespace

// The base class is built before variant_ exists, so its arguments look the variant up from
// editorClass. After it the members follow their declaration order: variant_, values_, phoneText_,
// fields_. phoneText_ needs variant_ and fields_ needs phoneText_, so reordering the declarations
// in the class would use a member before it is set.
SmtpEditor::SmtpEditor(const EditorContext& ctx, SmtpEditorClass editorClass)
    : MessagingEditor(
          ctx,
          MessagingControls{.modeList = kSmtpModeList,
                            .countryList = kSmtpCountryList,
                            .operatorList = kSmtpOperatorList,
                            .smsRemoteList = SmtpEditorVariantOf(editorClass).smsRemoteList,
                            .picturesEdit = kSmtpDailyLimitEdit,
                            .folderEdit = kSmtpFolderEdit},
          CarrierLists{CountryListKind::Smtp, GprsOperatorNames, false}),
      variant_(SmtpEditorVariantOf(editorClass)),
      phoneText_{{variant_.phoneEdit, &SmtpSettings::phoneNumber}},
      fields_{.mode = &SmtpSettings::mode,
              .picturesPerDay = &SmtpSettings::picturesPerDay,
              .country = &SmtpSettings::countrySlot,
              .operatorIndex = &SmtpSettings::operatorIndex,
              .smsRemoteHour = &SmtpSettings::smsRemoteHour,
              .outputFolder = &SmtpSettings::outputFolder,
              .connectionTexts = kGprsTexts,
              .emptiedTexts = kAccountTexts,
              .keptTexts = phoneText_} {
    values_.outputFolder = EditorStartFolder(ctx.cards, ctx.configuration.userFolders);
    AddControls();
    AddBindings();
    // Same test as in AddControls, which has added the list by now. In the KA class the id is 0
    // and there is nothing to fill.
    if (variant_.statusList != 0) {
        SetItems(variant_.statusList, ListItems(OptionTexts(OptionTable::OffVgaSms, language())),
                 kSmtpStatusVga);
    }
    Open(OptionTable::AutoManualSmtp);
    NameFields();
}

void SmtpEditor::AddControls() {
    // Short form for a plain edit. The daily limit does not use it because it also needs
    // digitsOnly.
    auto edit = [&](int id, bool masked = false) {
        AddControl(Control{.id = id, .kind = ControlKind::Edit, .masked = masked});
    };

    AddCaption(kSmtpModeLabel, Label::SmtpMode);
    AddList(kSmtpModeList);
    AddCaption(kSmtpPicturesLabel, Label::PicturesPerDay);
    AddControl(Control{.id = kSmtpDailyLimitEdit, .kind = ControlKind::Edit, .digitsOnly = true});
    AddCaption(kSmtpUnlimitedNote, Label::NoteUnlimited);
    AddCaption(kSmtpCountryLabel, Label::Country);
    AddList(kSmtpCountryList);
    AddCaption(kSmtpOperatorLabel, Label::Operator);
    AddList(kSmtpOperatorList);
    // Ids have to be taken from variant_, since the classes reuse numbers: 1113 is the status
    // label in KB but the phone edit in KA, and 1114 is the status list in KB but the phone label
    // in KA.
    if (variant_.statusLabel != 0) {
        AddCaption(variant_.statusLabel, Label::SmtpStatus);
        AddList(variant_.statusList);
    }
    AddCaption(variant_.smsRemoteLabel, Label::SmsRemoteControl);
    AddList(variant_.smsRemoteList);
    AddCaption(kSmtpHourUnit, Label::H);

    // Another reused number: 1107 is this group in KA and the SMS remote label in KB.
    AddCaption(variant_.gprsGroup, Label::GprsSetting, ControlKind::GroupBox);
    AddCaption(kSmtpApnLabel, Label::Apn);
    edit(kSmtpApnEdit);
    AddCaption(kSmtpGprsAccountLabel, Label::Account);
    edit(kSmtpGprsAccountEdit);
    AddCaption(kSmtpGprsPasswordLabel, Label::PasswordAccount);
    edit(kSmtpGprsPasswordEdit, true);  // a secret on screen is never shown in clear

    AddCaption(kSmtpSenderGroup, Label::Sender, ControlKind::GroupBox);
    AddCaption(kSmtpServerLabel, Label::SmtpServer);
    edit(kSmtpServerEdit);
    AddCaption(kSmtpPortLabel, Label::PortSmtp);
    edit(kSmtpPortEdit);
    AddCaption(kSmtpSenderEmailLabel, Label::SenderEmail);
    edit(kSmtpSenderEmailEdit);
    AddCaption(kSmtpSenderPasswordLabel, Label::PasswordSender);
    edit(kSmtpSenderPasswordEdit, true);

    AddCaption(kSmtpRecipientsGroup, Label::Recipients, ControlKind::GroupBox);
    AddCaption(kSmtpRecipientLabel, Label::Email01);
    edit(kSmtpRecipientEdit);

    AddCaption(variant_.smsGroup, Label::Sms, ControlKind::GroupBox);
    AddCaption(variant_.phoneLabel, Label::PhoneNo);
    edit(variant_.phoneEdit);

    AddCaption(kSmtpSelectButton, Label::Select, ControlKind::Button);
    // The folder edit gets no label control, only the Select button before it, so NameFields gives
    // it a name from a text.
    edit(kSmtpFolderEdit);
    AddCaption(kIdRead, Label::Read, ControlKind::Button);
    AddCaption(kSmtpGenerateButton, Label::Generate, ControlKind::Button);
    AddCaption(kIdCancel, Label::Exit, ControlKind::Button);
    AddProfileButtons();
    AddControl(Control{.id = kSmtpTestMailButton,
                       .kind = ControlKind::Button,
                       .text = std::u16string(MailCheckTextOf(MailCheckText::Button, language()))});

    for (int id : kPlainFrames) AddControl(Control{.id = id, .kind = ControlKind::GroupBox});
}

void SmtpEditor::AddBindings() {
    // The framework checks the daily limit first, so an empty 1002 stops every read.
    BindInt(kSmtpDailyLimitEdit, values_.picturesPerDay,
            IntRange{0, kPicturesPerDayMax, RangeStyle::Framework});
    // Both address edits share the class's limit, 32 in KA and 40 in KB. SmtpFieldsOf uses the
    // same variant value, so the dialog and the field descriptions agree.
    BindText(kSmtpRecipientEdit, values_.recipientEmail, variant_.emailLimit);
    BindText(kSmtpSenderEmailEdit, values_.senderEmail, variant_.emailLimit);
    BindText(kSmtpSenderPasswordEdit, values_.senderPassword, kSenderPasswordLimit);
    BindText(kSmtpServerEdit, values_.smtpServer, kSmtpServerLimit);
    BindText(kSmtpPortEdit, values_.smtpPort, kSmtpPortLimit);
    BindText(kSmtpGprsAccountEdit, values_.gprsAccount, kGprsTextLimit);
    BindText(kSmtpApnEdit, values_.apn, kGprsTextLimit);
    BindText(kSmtpGprsPasswordEdit, values_.gprsPassword, kGprsTextLimit);
    BindTypedText(kSmtpFolderEdit, values_.outputFolder);
    BindText(variant_.phoneEdit, values_.phoneNumber, kSmtpPhoneLimit);
}

void SmtpEditor::LayOutForMode() {
    // The flag is set on each call, not just when locking, so a return to Manual mode opens the
    // edits again.
    const bool locked = !InManualMode();
    for (const EditedText<SmtpSettings>& text : kGprsTexts) SetReadOnly(text.edit, locked);
}

void SmtpEditor::OnTextChanged(int id) {
    if (id == kSmtpDailyLimitEdit) {
        PicturesChanged(values_.picturesPerDay, kPicturesPerDayMax);
    } else {
        // An edit other than the daily limit has all bound controls read, not just itself.
        // OnGenerate and OnTestMail work from values_, so this is how typed text reaches them.
        ReadControls();
    }
}

// Either mode change empties the server, account and GPRS texts; the phone number and the
// folder stay.
void SmtpEditor::OnSelectionChanged(int id) {
    if (id == kSmtpModeList) {
        // The read comes first because ChangeMode is given values_, which would otherwise lack
        // anything typed since the last read.
        ReadControls();
        ChangeMode(values_, fields_);
    }
    // The operator list depends on the country, so it is refilled before the placeholders, which
    // depend on both, are shown.
    if (id == kSmtpCountryList) RefillOperators();
    ShowPresetPlaceholders();
}

void SmtpEditor::ShowPresetPlaceholders() {
    // Uses the lookup that ApplyCarrierPreset uses for the file, so the placeholders and the
    // generated values have one source.
    ShowPreset<GprsPreset>(LookupGprsPreset, kPresetFields);
}

void SmtpEditor::NameFields() {
    // clang-format off
    constexpr std::pair<int, int> kNamed[] = {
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
    };
    // clang-format on
    NameByCaptions(kNamed);
    // There is no caption control to refer to, so the name is given as text in the dialog's
    // language.
    NameAs(kSmtpFolderEdit, std::u16string(LabelText(Label::Folder, language())));
    NameBy(variant_.smsRemoteList, {variant_.smsRemoteLabel});
    // Named by two captions, the SMS group and the phone label. Rows with class-dependent ids stay
    // out of kNamed because that table is constexpr.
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
    if (id == kSmtpSelectButton) SelectFolder(values_.outputFolder);
    if (id == kSmtpGenerateButton) OnGenerate();
    if (id == kIdRead) OnRead();
    if (id == kSmtpTestMailButton) OnTestMail();
    // Gets each clicked id, including those handled above, so a profile button must not share an
    // id with them.
    OnProfileButton(id, *this);
}

// The account fields as Generate checks them (a refusal is shown at its field), then the check.
void SmtpEditor::OnTestMail() {
    // Without a mail check in the context the button does nothing, not even the field checks.
    if (context().mailCheck == nullptr) return;
    // Checks values_, not the controls. The first failure ends the test, so no account with a
    // refused field is passed on.
    if (const std::optional<Message> failed = FirstFailedAccountCheck(values_)) {
        ShowOutcomeAtField(RefuseSmtpSettings(*failed, values_, variant_.editorClass));
        return;
    }
    context().mailCheck->CheckAccount(MailCheckRequest{values_.smtpServer, values_.smtpPort,
                                                       values_.senderEmail, values_.senderPassword,
                                                       values_.recipientEmail});
}

// The lists are read here; the texts are the values as the last read left them.
void SmtpEditor::OnGenerate() {
    // Taken in before Generate, because the callback passes values_ on when it runs. In KA,
    // smtpStatus keeps the value it had.
    if (variant_.statusList != 0) values_.smtpStatus = Selection(variant_.statusList);
    Generate(values_, fields_, kSmtpFile, [this] {
        return GenerateSmtpFile(context(), values_, variant_.editorClass, values_.outputFolder);
    });
}

// Turns a field name, spelled as in SmtpFieldsOf, into the control that shows it. "phoneNumber"
// gives 1113 in KA and 1117 in KB, which is why the table is built on each call.
int SmtpEditor::ControlOfField(std::string_view field) const {
    // clang-format off
    const NamedControl named[] = {
        {"apn",              kSmtpApnEdit},
        {"smtpServer",       kSmtpServerEdit},
        {"smtpPort",         kSmtpPortEdit},
        {"senderEmail",      kSmtpSenderEmailEdit},
        {"senderPassword",   kSmtpSenderPasswordEdit},
        {"recipientEmail",   kSmtpRecipientEdit},
        {"phoneNumber",      variant_.phoneEdit},
        {"operatorPosition", kSmtpOperatorList},
    };
    // clang-format on
    return ControlNamed(named, field);
}

std::vector<int> SmtpEditor::OtherModelsReading(std::span<const std::uint8_t> bytes) const {
    // Passes the configured addend, as ReadBytes does, so the other models are tried with the same
    // value as this one.
    return OtherSmtpModelsReading(bytes, context().app.modelIndex(),
                                  context().configuration.smtpAddend);
}

MessagingFileReading<DecodedSmtpRecords> SmtpEditor::ReadBytes(
    std::span<const std::uint8_t> bytes) const {
    return ReadSmtpFile(bytes, variant_.editorClass, context().configuration.smtpAddend);
}

void SmtpEditor::ChooseOwnLists(const SmtpSettings& file) {
    // Both OnRead and ShowFile use this for the one list that MessagingFields does not cover. In
    // KA the file's smtpStatus reaches no control.
    if (variant_.statusList != 0) UserChooses(variant_.statusList, file.smtpStatus);
}

void SmtpEditor::OnRead() {
    Read(
        values_, fields_, kSmtpFile, [this](const auto& bytes) { return ReadBytes(bytes); },
        [this](const SmtpSettings& file) { ChooseOwnLists(file); });
}

std::u16string_view SmtpEditor::FileName() const {
    return kSmtpFileName;
}

bool SmtpEditor::MakeFile(FileStore& files, const std::u16string& folder) {
    // The same step as in OnGenerate; a file made for a profile would otherwise carry an older
    // status choice.
    if (variant_.statusList != 0) values_.smtpStatus = Selection(variant_.statusList);
    return MessagingEditor::MakeFile(values_, fields_, [&] {
        // Writes through the caller's file store and into the caller's folder, so
        // values_.outputFolder plays no part here.
        return GenerateSmtpFile(ContextWithFiles(files), values_, variant_.editorClass, folder);
    });
}

bool SmtpEditor::ShowFile(std::span<const std::uint8_t> bytes, std::u16string_view shownPath,
                          std::u16string_view note, std::span<const ShownPassword> passwords) {
    return MessagingEditor::ShowFile(
        values_, fields_, kSmtpFile, bytes, shownPath, note,
        [this, passwords](const auto& file) {
            auto reading = ReadBytes(file);
            // A reference into reading, so the passwords set below are part of what is returned.
            SmtpSettings& read = reading.decoded.settings;
            // A supplied password replaces the one decoded from the file. A name other than these
            // two is ignored, and if a name occurs twice the later text wins.
            for (const ShownPassword& password : passwords) {
                if (password.name == "gprsPassword") read.gprsPassword = password.text;
                if (password.name == "senderPassword") read.senderPassword = password.text;
            }
            return reading;
        },
        [this](const SmtpSettings& file) { ChooseOwnLists(file); });
}

std::vector<ShownPassword> SmtpEditor::PasswordsShown() const {
    // Takes the texts from the controls, so they are current even if values_ has not been read
    // since. The names must match those ShowFile compares, or the password would not be put back.
    return {{"gprsPassword", control(kSmtpGprsPasswordEdit).text},
            {"senderPassword", control(kSmtpSenderPasswordEdit).text}};
}

std::unique_ptr<DialogModel> OpenSmtpEditor(const EditorContext& ctx) {
    return std::make_unique<SmtpEditor>(ctx, SmtpEditorFor(ctx.app.modelIndex()));
}

}  // namespace quorvel
