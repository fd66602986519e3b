#include "messaging/messaging_file_reading.hpp"

namespace quorvel {

std::optional<std::u16string> ReadRefusalText(const MessagingFileVerdict& verdict,
                                              std::u16string_view path,
                                              std::u16string_view configurationValue,
                                              MessageLanguage language) {
    if (verdict) return std::nullopt;
    if (verdict.problem == ReadReason::RuleBroken) {
        return RuleBreakRefusedMessage(path, *verdict.ruleBreak, language);
    }
    // Without an addend (MMS with Domestic numbers) nothing but damage explains a check value
    // that does not match.
    if (verdict.problem == ReadReason::CheckMismatch && verdict.expectedAddend != 0) {
        return OtherAddendRefusedMessage(path, verdict.container.carriedAddend,
                                         verdict.expectedAddend, configurationValue, language);
    }
    return ReadRefusedMessage(path, RefusalOf(verdict.problem), u"", language);
}

}  // namespace quorvel
