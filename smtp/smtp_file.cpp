#include "smtp/smtp_file.hpp"

#include "common/files/output_path.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "smtp/smtp_carrier_preset.hpp"
#include "smtp/smtp_file_rules.hpp"
#include "smtp/smtp_records.hpp"
#include "smtp/smtp_validation.hpp"

namespace quorvel {

// A refusal names the field it is about, so that the editor can put the focus there. The
// sender's and the recipient's address share their messages: the explanation names which.
GenerateOutcome RefuseSmtpSettings(Message message, const SmtpSettings& checked,
                                   SmtpEditorClass editorClass, Language language) {
    std::string field = SmtpRefusedField(message, checked, editorClass);
    std::u16string detail(MessageDetail(message, language));
    if (field == "senderEmail" || field == "recipientEmail") {
        const Label label = field == "senderEmail" ? Label::SenderEmail : Label::Email01;
        detail = NamedFieldText(LabelText(label, language), detail, language);
    }
    return RefusedOutcome(std::u16string(MessageText(message, language)), std::move(detail),
                          std::move(field));
}

GenerateOutcome GenerateSmtpFile(const EditorContext& ctx, const SmtpSettings& settings,
                                 SmtpEditorClass editorClass, std::u16string_view folder) {
    const Language language = ctx.app.messageLanguage();
    auto refuse = [&](Message message, const SmtpSettings& checked) {
        return RefuseSmtpSettings(message, checked, editorClass, language);
    };
    // Only a country or operator from outside the lists can miss; the APN is then unknown.
    const Reading<SmtpSettings> toWrite = ApplyCarrierPreset(settings);
    if (!toWrite) return refuse(Message::GprsApn, settings);
    if (const auto failure = FirstFailedSmtpCheck(*toWrite, editorClass)) {
        return refuse(*failure, *toWrite);
    }
    const auto built = BuildSmtpRecords(*toWrite, editorClass, ctx.app.FileLanguageByte());
    if (!built) {
        const UnstorableField& unstorable = built.failure();
        return RefusedOutcome(UnstorableTextMessage(LabelText(unstorable.field, ctx.app.language()),
                                                    unstorable.character, language));
    }
    const FileOutcome written = WriteScrambledRecordFile(
        ctx.files, folder, kSmtpFileName, built.value(), true, ctx.settings.smtpAddend);
    return OutcomeOfWrite(written, OutputPath(folder, kSmtpFileName), Message::SmtpGenerated,
                          language);
}

}  // namespace quorvel
