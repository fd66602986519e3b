#include "messaging/messaging_file_reading.hpp"

namespace quorvel {

std::optional<std::u16string> ReadRefusalText(const MessagingFileVerdict& verdict,
                                              std::u16string_view path,
                                              std::u16string_view configurationValue,
                                              MessageLanguage language) {
    auto refused = [&](ReadRefusal refusal) {
        return ReadRefusedMessage(path, refusal, u"", language);
    };
    switch (verdict.problem) {
        case MessagingReadProblem::None:
            return std::nullopt;
        case MessagingReadProblem::Container:
            return refused(RefusalOf(verdict.container.problem));
        case MessagingReadProblem::CheckValue:
            // Without an addend (MMS with Domestic numbers) nothing but damage explains it.
            if (verdict.expectedAddend == 0) return refused(ReadRefusal::CheckMismatch);
            return OtherAddendRefusedMessage(path, verdict.container.carriedAddend,
                                             verdict.expectedAddend, configurationValue, language);
        case MessagingReadProblem::OutOfRule:
            return RuleBreakRefusedMessage(path, *verdict.ruleBreak, language);
        case MessagingReadProblem::ForeignValues:
        case MessagingReadProblem::OtherModel:
            break;
    }
    return refused(ReadRefusal::ForeignFile);
}

}  // namespace quorvel
