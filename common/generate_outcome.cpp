#include "common/generate_outcome.hpp"

#include <utility>

#include "common/utf.hpp"

namespace quorvel {

GenerateOutcome RefusedOutcome(std::u16string message, std::u16string detail) {
    return {GenerateOutcome::Result::Refused, std::move(message), {}, std::move(detail)};
}

GenerateOutcome OutcomeOfWrite(const FileOutcome& written, std::u16string path, Message done,
                               MessageLanguage language) {
    if (!written) {
        return {
            GenerateOutcome::Result::FileFailed,
            FileErrorMessage(written.failure().path, FromUtf8(written.failure().reason), language),
            {},
            {}};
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
