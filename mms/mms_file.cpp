#include "mms/mms_file.hpp"

#include <utility>

#include "common/files/output_path.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "mms/mms_file_rules.hpp"
#include "mms/mms_preset_step.hpp"
#include "mms/mms_records.hpp"
#include "mms/mms_send_rules.hpp"
#include "mms/mms_validation.hpp"

namespace quorvel {

GenerateOutcome GenerateMmsFile(const EditorContext& ctx, const MmsSettings& settings,
                                MmsVariant variant, int model, std::u16string_view folder) {
    const Language language = ctx.app.messageLanguage();
    const bool smsOnly = IsSmsOnly(variant, model, settings.sendPosition);
    // A refusal names the field it is about, so that the editor can put the focus there; the
    // one e-mail address is named in the explanation as well, which speaks of "the address".
    auto refuse = [&](Message message) {
        std::u16string detail(smsOnly ? SmsOnlyMessageDetail(message, language)
                                      : MessageDetail(message, language));
        if (message == Message::EmailErrorAt || message == Message::EmailErrorDot) {
            detail = NamedFieldText(LabelText(Label::Email, language), detail, language);
        }
        std::string field;
        if (message != Message::ChoiceOutsideList) {
            field = MmsRefusedField(message, settings, variant, model);
        }
        return RefusedOutcome(std::u16string(MessageText(message, language)), std::move(detail),
                              std::move(field));
    };
    // A phone1 over the digit limit never reaches the card. The editor clears one as it is
    // typed, but not when a later change of the phone format lowers the limit (International
    // takes 32 digits, Domestic 11 or 12), and a settings file of the command line is never
    // typed. It is refused before the other checks, as the editor reports it before them.
    if (const auto digits = CheckPhoneDigits(settings, model, language); !digits) {
        return RefusedOutcome(digits.failure().text, digits.failure().detail, "phone1");
    }
    // The editor never keeps phone2 or phone3 without the recipient that unlocks it; a
    // settings file of the command line is held to the same.
    if (const auto locked = LockedMmsRecipient(settings)) {
        return RefusedOutcome(ValueRuleBreakText(*locked, language));
    }
    if (const auto failure = FirstFailedMmsCheck(settings, variant, model)) return refuse(*failure);
    const Reading<MmsSettings> forFile = ApplyMmsPreset(settings);
    if (!forFile) return refuse(Message::ChoiceOutsideList);
    if (const auto remote = CheckMmsRemoteControl(*forFile); !remote) {
        return refuse(remote.failure());
    }

    const auto built =
        BuildMmsRecords(*forFile, variant, model, ctx.app.FileLanguageByte(), ctx.app.TvModeByte());
    if (!built) {
        const MmsRecordsRefusal& refusal = built.failure();
        if (refusal.reason == MmsRecordsRefusal::Reason::OutOfRange) {
            return refuse(Message::ChoiceOutsideList);
        }
        const auto fieldName = LabelText(MmsFieldLabel(refusal.field), ctx.app.language());
        return RefusedOutcome(UnstorableTextMessage(fieldName, refusal.character, language));
    }

    const bool international = forFile->phoneFormat == PhoneFormat::International;
    const FileOutcome written = WriteScrambledRecordFile(
        ctx.files, folder, kMmsFileName, built.value(), international, ctx.settings.mmsAddend);
    return OutcomeOfWrite(written, OutputPath(folder, kMmsFileName), Message::MmsGenerated,
                          language);
}

}  // namespace quorvel
