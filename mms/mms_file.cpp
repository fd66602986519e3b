#include "mms/mms_file.hpp"

#include "common/labels.hpp"
#include "common/message_sink.hpp"
#include "common/messages.hpp"
#include "common/output_path.hpp"
#include "common/utf.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "mms/mms_preset_step.hpp"
#include "mms/mms_records.hpp"
#include "mms/mms_validation.hpp"

namespace quorvel {

namespace {

MmsGenerateOutcome Refuse(const EditorContext& ctx, Message message) {
    ShowMessage(ctx.messages, MessageText(message, ctx.app.UsesChineseMessages()));
    return MmsGenerateOutcome::Refused;
}

}  // namespace

MmsGenerateOutcome GenerateMmsFile(const EditorContext& ctx, const MmsSettings& settings,
                                   MmsVariant variant, int model) {
    const bool chinese = ctx.app.UsesChineseMessages();
    if (const auto failure = ValidateMmsSettings(settings, variant, model)) {
        return Refuse(ctx, *failure);
    }
    const std::optional<MmsSettings> forFile = ApplyMmsPreset(settings);
    if (!forFile) return MmsGenerateOutcome::OutOfRange;
    if (const auto failure = CheckMmsRemoteControl(*forFile)) return Refuse(ctx, *failure);

    const MmsRecordsResult built =
        BuildMmsRecords(*forFile, variant, model, ctx.app.FileLanguageByte(), ctx.app.TvModeByte());
    if (built.status == MmsRecordsStatus::OutOfRange) return MmsGenerateOutcome::OutOfRange;
    if (built.status == MmsRecordsStatus::Unstorable) {
        const auto fieldName = LabelText(MmsFieldLabel(built.field), ctx.app.languageIndex());
        ShowMessage(ctx.messages, UnstorableTextMessage(fieldName, built.character, chinese));
        return MmsGenerateOutcome::Unstorable;
    }

    const bool international = forFile->phoneFormat == PhoneFormat::International;
    const FileResult written =
        WriteScrambledRecordFile(ctx.files, forFile->outputFolder, kMmsFileName, built.records,
                                 international, ctx.settings.mmsAddend);
    if (!written) {
        ShowMessage(ctx.messages,
                    FileErrorMessage(written.error.path, FromUtf8(written.error.reason), chinese));
        return MmsGenerateOutcome::FileFailed;
    }
    ShowMessage(ctx.messages, MessageText(Message::MmsGenerated, chinese),
                OutputPath(forFile->outputFolder, kMmsFileName));
    return MmsGenerateOutcome::Written;
}

}  // namespace quorvel
