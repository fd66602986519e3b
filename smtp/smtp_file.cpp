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
    SmtpSettings toWrite = settings;
    // Only a country or operator from outside the lists can miss; the APN is then unknown.
    if (!ApplyCarrierPreset(toWrite)) return refuse(Message::GprsApn);
    if (const auto failure = FirstFailedSmtpCheck(toWrite, editorClass)) return refuse(*failure);
    const SmtpRecordsResult built =
        BuildSmtpRecords(toWrite, editorClass, ctx.app.FileLanguageByte());
    if (built.unstorable) {
        return RefusedOutcome(
            UnstorableTextMessage(LabelText(built.unstorable->field, ctx.app.languageIndex()),
                                  built.unstorable->character, language));
    }
    const FileOutcome written = WriteScrambledRecordFile(
        ctx.files, folder, kSmtpFileName, built.records, true, ctx.settings.smtpAddend);
    return OutcomeOfWrite(written, OutputPath(folder, kSmtpFileName), Message::SmtpGenerated,
                          language);
}

}  // namespace quorvel
