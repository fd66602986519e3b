#include "common/generate_outcome.hpp"

#include <utility>

namespace quorvel {

GenerateOutcome RefusedOutcome(std::u16string message, std::u16string detail, std::string field) {
    return {GenerateOutcome::Result::Refused,
            std::move(message),
            {},
            std::move(detail),
            std::move(field)};
}

GenerateOutcome OutcomeOfWrite(const FileOutcome& written, std::u16string path, Message done,
                               Language language) {
    if (!written) {
        return {GenerateOutcome::Result::FileFailed,
                FileErrorMessage(written.failure(), language),
                {},
                std::u16string(FileErrorAdvice(written.failure().cause, language))};
    }
    return {GenerateOutcome::Result::Written,
            std::u16string(MessageText(done, language)),
            std::move(path),
            {}};
}

void ShowOutcome(MessageSink& sink, const GenerateOutcome& outcome) {
    ShowMessage(sink, outcome.message, outcome.path.empty() ? outcome.detail : outcome.path);
}

}  // namespace quorvel
