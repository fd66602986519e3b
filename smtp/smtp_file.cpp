#include "smtp/smtp_file.hpp"

#include "common/files/output_path.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "smtp/smtp_carrier_preset.hpp"
#include "smtp/smtp_records.hpp"
#include "smtp/smtp_validation.hpp"

namespace quorvel {

GenerateOutcome GenerateSmtpFile(const EditorContext& ctx, const SmtpSettings& settings,
                                 SmtpEditorClass editorClass, std::u16string_view folder) {
    const MessageLanguage language = ctx.app.messageLanguage();
    auto refuse = [language](Message message) {
        return RefusedOutcome(std::u16string(MessageText(message, language)),
                              std::u16string(MessageDetail(message, language)));
    };
    // Only a country or operator from outside the lists can miss; the APN is then unknown.
    const Reading<SmtpSettings> toWrite = ApplyCarrierPreset(settings);
    if (!toWrite) return refuse(Message::GprsApn);
    if (const auto failure = FirstFailedSmtpCheck(*toWrite, editorClass)) return refuse(*failure);
    const auto built = BuildSmtpRecords(*toWrite, editorClass, ctx.app.FileLanguageByte());
    if (!built) {
        const UnstorableField& unstorable = built.failure();
        return RefusedOutcome(UnstorableTextMessage(
            LabelText(unstorable.field, ctx.app.languageIndex()), unstorable.character, language));
    }
    const FileOutcome written = WriteScrambledRecordFile(
        ctx.files, folder, kSmtpFileName, built.value(), true, ctx.settings.smtpAddend);
    return OutcomeOfWrite(written, OutputPath(folder, kSmtpFileName), Message::SmtpGenerated,
                          language);
}

}  // namespace quorvel
