#include "smtp/smtp_file.hpp"

#include "common/message_sink.hpp"
#include "common/messages.hpp"
#include "common/output_path.hpp"
#include "common/utf.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "smtp/smtp_carrier_preset.hpp"
#include "smtp/smtp_records.hpp"
#include "smtp/smtp_validation.hpp"

namespace quorvel {

bool GenerateSmtpFile(const SmtpSettings& settings, SmtpEditorClass editorClass,
                      const EditorContext& ctx) {
    const bool chinese = ctx.app.UsesChineseMessages();
    SmtpSettings toWrite = settings;
    // Only a country or operator from outside the lists can miss; the APN is then unknown.
    if (!ApplyCarrierPreset(toWrite)) {
        ShowMessage(ctx.messages, MessageText(Message::GprsApn, chinese));
        return false;
    }
    if (const auto failure = ValidateSmtpSettings(toWrite, editorClass)) {
        ShowMessage(ctx.messages, MessageText(*failure, chinese));
        return false;
    }
    const SmtpRecordsResult built =
        BuildSmtpRecords(toWrite, editorClass, ctx.app.FileLanguageByte());
    if (built.unstorable) {
        ShowMessage(ctx.messages, UnstorableTextMessage(
                                      LabelText(built.unstorable->field, ctx.app.languageIndex()),
                                      built.unstorable->character, chinese));
        return false;
    }
    const FileResult written =
        WriteScrambledRecordFile(ctx.files, toWrite.outputFolder, kSmtpFileName, built.records,
                                 true, ctx.settings.smtpAddend);
    if (!written) {
        ShowMessage(ctx.messages,
                    FileErrorMessage(written.error.path, FromUtf8(written.error.reason), chinese));
        return false;
    }
    ShowMessage(ctx.messages, MessageText(Message::SmtpGenerated, chinese),
                OutputPath(toWrite.outputFolder, kSmtpFileName));
    return true;
}

}  // namespace quorvel
