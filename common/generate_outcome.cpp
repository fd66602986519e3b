/*
 * Carries the result of a file write as plain data and turns it into words only once a language is
 * given. The refusal builders fill just the fields their reason needs, and GenerateRefusalText
 * reads the fields that belong to the reason it finds. ShowOutcome takes its words from
 * GenerateOutcomeText, which passes refusals on to GenerateRefusalText.
 */
#include "common/generate_outcome.hpp"

#include <utility>

#include "common/options.hpp"

namespace quorvel {

namespace {

// The phone format list is Domestic, International in every language.
constexpr std::size_t kInternationalFormat = 1;

}  // namespace

// Leaves path empty and fileError unset, as nothing was written and no file call failed.
GenerateOutcome RefusedOutcome(GenerateRefusal refusal, std::string field) {
    GenerateOutcome outcome;
    outcome.result = GenerateOutcome::Result::Refused;
    outcome.refusal = std::move(refusal);
    outcome.field = std::move(field);
    return outcome;
}

GenerateRefusal FailedCheck(Message check, bool smsOnly, std::optional<Label> explainedField) {
    GenerateRefusal refusal;
    refusal.reason = GenerateRefusal::Reason::FailedCheck;
    refusal.check = check;
    refusal.smsOnly = smsOnly;
    refusal.explainedField = explainedField;
    return refusal;
}

GenerateRefusal UnstorableRefusal(Label label, char16_t character) {
    GenerateRefusal refusal;
    refusal.reason = GenerateRefusal::Reason::Unstorable;
    refusal.label = label;
    refusal.character = character;
    return refusal;
}

GenerateOutcome OutcomeOfWrite(const FileOutcome& written, std::u16string path, Message done) {
    GenerateOutcome outcome;
    if (!written) {
        // The path argument is dropped here, since outcome.path names only a file that was
        // written; the file error carries its own path.
        outcome.result = GenerateOutcome::Result::FileFailed;
        outcome.fileError = written.failure();
        return outcome;
    }
    outcome.result = GenerateOutcome::Result::Written;
    outcome.path = std::move(path);
    outcome.written = done;
    return outcome;
}

ExplainedMessage GenerateRefusalText(const GenerateRefusal& refusal, Language language) {
    switch (refusal.reason) {
        case GenerateRefusal::Reason::FailedCheck: {
            std::u16string detail(refusal.smsOnly ? SmsOnlyMessageDetail(refusal.check, language)
                                                  : MessageDetail(refusal.check, language));
            // The field's name goes into the explanation only; the message above it stays the
            // general text of the check.
            if (refusal.explainedField) {
                detail =
                    NamedFieldText(LabelText(*refusal.explainedField, language), detail, language);
            }
            return {std::u16string(MessageText(refusal.check, language)), std::move(detail)};
        }
        case GenerateRefusal::Reason::DigitLimit: {
            ExplainedMessage text{DigitLimitMessage(refusal.digitLimit, language), {}};
            // With 0 the detail stays empty. With 15, for example, the note is made from 15 and
            // formats[1], the International entry in the list's wording for this language.
            if (refusal.internationalDigits > 0) {
                const auto formats = OptionTexts(OptionTable::DomesticInternational, language);
                text.detail = DigitLimitInternationalNote(refusal.internationalDigits,
                                                          formats[kInternationalFormat], language);
            }
            return text;
        }
        case GenerateRefusal::Reason::RuleBreak:
            return {ValueRuleBreakText(refusal.ruleBreak, language), {}};
        case GenerateRefusal::Reason::Unstorable:
            return {UnstorableTextMessage(LabelText(refusal.label, language), refusal.character,
                                          language),
                    {}};
    }
    // Each case above returns, so only a reason outside the enumeration gets here, and it gives an
    // empty message.
    return {};
}

ExplainedMessage GenerateOutcomeText(const GenerateOutcome& outcome, Language language) {
    switch (outcome.result) {
        case GenerateOutcome::Result::Written:
            // On success the detail is the written path itself, the same in every language.
            return {std::u16string(MessageText(outcome.written, language)), outcome.path};
        case GenerateOutcome::Result::Refused:
            return GenerateRefusalText(outcome.refusal, language);
        case GenerateOutcome::Result::FileFailed: {
            // A FileFailed outcome that holds no error is worded from a default FileError, whose
            // cause is then used for the advice, so the empty optional is never read.
            const FileError error = outcome.fileError.value_or(FileError{});
            return {FileErrorMessage(error, language),
                    std::u16string(FileErrorAdvice(error.cause, language))};
        }
    }
    return {};
}

void ShowOutcome(MessageSink& sink, const GenerateOutcome& outcome, Language language) {
    const ExplainedMessage text = GenerateOutcomeText(outcome, language);
    ShowMessage(sink, text.text, text.detail);
}

}  // namespace quorvel
