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
    const bool smsOnly = IsSmsOnly(variant, model, settings.sendPosition);
    // A refusal names the field it is about, so that the editor can put the focus there; the
    // one e-mail address is named in the explanation as well, which speaks of "the address".
    auto refuse = [&](Message message) {
        std::optional<Label> named;
        if (message == Message::EmailErrorAt || message == Message::EmailErrorDot) {
            named = Label::Email;
        }
        std::string field;
        if (message != Message::ChoiceOutsideList) {
            field = MmsRefusedField(message, settings, variant, model);
        }
        return RefusedOutcome(FailedCheck(message, smsOnly, named), std::move(field));
    };
    // A phone1 over the digit limit never reaches the card. The editor clears one as it is
    // typed, but not when a later change of the phone format lowers the limit (International
    // takes 32 digits, Domestic 11 or 12), and a profile of the command line is never
    // typed. It is refused before the other checks, as the editor reports it before them.
    if (const auto digits = PhoneDigitsRefusal(settings, model)) {
        return RefusedOutcome(*digits, "phone1");
    }
    // The editor never keeps phone2 or phone3 without the recipient that unlocks it; a
    // profile of the command line is held to the same.
    if (const auto locked = LockedMmsRecipient(settings)) {
        GenerateRefusal refusal;
        refusal.reason = GenerateRefusal::Reason::RuleBreak;
        refusal.ruleBreak = *locked;
        return RefusedOutcome(std::move(refusal));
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
        return RefusedOutcome(UnstorableRefusal(MmsFieldLabel(refusal.field), refusal.character));
    }

    const bool international = forFile->phoneFormat == PhoneFormat::International;
    const FileOutcome written = WriteScrambledRecordFile(
        ctx.files, folder, kMmsFileName, built.value(), international, ctx.configuration.mmsAddend);
    return OutcomeOfWrite(written, OutputPath(folder, kMmsFileName), Message::MmsGenerated);
}

}  // namespace quorvel
