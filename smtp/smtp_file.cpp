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
                                   SmtpEditorClass editorClass) {
    std::string field = SmtpRefusedField(message, checked, editorClass);
    std::optional<Label> named;
    if (field == "senderEmail") named = Label::SenderEmail;
    if (field == "recipientEmail") named = Label::Email01;
    return RefusedOutcome(FailedCheck(message, false, named), std::move(field));
}

GenerateOutcome GenerateSmtpFile(const EditorContext& ctx, const SmtpSettings& settings,
                                 SmtpEditorClass editorClass, std::u16string_view folder) {
    auto refuse = [&](Message message, const SmtpSettings& checked) {
        return RefuseSmtpSettings(message, checked, editorClass);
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
        return RefusedOutcome(UnstorableRefusal(unstorable.field, unstorable.character));
    }
    const FileOutcome written = WriteScrambledRecordFile(
        ctx.files, folder, kSmtpFileName, built.value(), true, ctx.configuration.smtpAddend);
    return OutcomeOfWrite(written, OutputPath(folder, kSmtpFileName), Message::SmtpGenerated);
}

}  // namespace quorvel
