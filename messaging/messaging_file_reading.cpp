/*
 * Turns a reading's verdict into the refusal to show, or nothing when the file was read; a broken
 * value rule has its own wording, other problems share one.
 */
#include "messaging/messaging_file_reading.hpp"

namespace quorvel {

std::optional<ExplainedMessage> ReadRefusalText(const MessagingFileVerdict& verdict,
                                                std::u16string_view path,
                                                const AddendConfiguration& addend,
                                                Language language) {
    if (verdict) return std::nullopt;
    if (verdict.problem == ReadReason::RuleBroken) {
        // The dereference relies on ReadMessagingFileBytes storing ruleBreak before it reports
        // RuleBroken.
        return ExplainedMessage{RuleBreakRefusedMessage(path, *verdict.ruleBreak, language), {}};
    }
    ExplainedMessage refusal{ReadRefusedMessage(path, RefusalOf(verdict.problem), u"", language),
                             {}};
    // Without an addend (MMS with Domestic numbers) the configuration plays no part.
    const bool configured =
        verdict.expectedAddend != 0 && verdict.expectedAddend != addend.standard;
    // Later refusals such as OtherModel also carry expectedAddend, though their check value
    // matched, so the problem is tested too.
    if (verdict.problem == ReadReason::CheckMismatch && configured) {
        refusal.detail = ConfiguredAddendReadNote(addend.name, addend.location, language);
    }
    return refusal;
}

}  // namespace quorvel
