#pragma once
// What writing one camera file ended with: the file written, or why nothing was written.
// The writers of menu.dat, setup.dat and smtp.dat all return it and word nothing themselves;
// GenerateOutcomeText words it once, for an editor's message box and the command line alike.

#include <optional>
#include <string>

#include "common/labels.hpp"
#include "common/messages.hpp"
#include "common/services/file_store.hpp"
#include "common/services/message_sink.hpp"

namespace quorvel {

// Why Generate refused the settings, with what its message is made from.
struct GenerateRefusal {
    enum class Reason {
        FailedCheck,  // a check of the editor failed: `check`, explained under it
        DigitLimit,   // phone1 has more than `digitLimit` digits
        RuleBreak,    // a value the editor never keeps (`ruleBreak`)
        Unstorable,   // the text of `label` holds `character`, which the code page cannot store
    };
    Reason reason = Reason::FailedCheck;
    Message check = Message::ChoiceOutsideList;
    bool smsOnly = false;  // FailedCheck: explained as where the model sends SMS only
    std::optional<Label> explainedField;  // FailedCheck: the explanation names this field
    int digitLimit = 0;
    int internationalDigits = 0;  // DigitLimit: a Domestic number typed with + or 00 would fit
                                  // the International format's this many digits; 0: not said
    ValueRuleBreak ruleBreak;
    Label label = Label::Email;
    char16_t character = 0;
};

struct GenerateOutcome {
    enum class Result {
        Written,     // the file is complete on the medium
        Refused,     // a check refused the settings; nothing was written
        FileFailed,  // the file system failed; the old file is intact
    };
    Result result = Result::Refused;
    std::u16string path;                      // the file written; empty otherwise
    Message written = Message::MmsGenerated;  // of a file written: the writer's message
    GenerateRefusal refusal;                  // of a refusal
    std::optional<FileError> fileError;       // of a file error
    std::string field;  // of a refusal: the setting refused, named as a profile names
                        // it ("senderEmail"); empty when none is

    explicit operator bool() const { return result == Result::Written; }
};

GenerateOutcome RefusedOutcome(GenerateRefusal refusal, std::string field = {});
// A failed check of the editor, explained under its message.
GenerateRefusal FailedCheck(Message check, bool smsOnly = false,
                            std::optional<Label> explainedField = std::nullopt);
// A text holding a character the file's code page cannot store.
GenerateRefusal UnstorableRefusal(Label label, char16_t character);

// The outcome of the write of the file at path: `done` on success, else the file error.
GenerateOutcome OutcomeOfWrite(const FileOutcome& written, std::u16string path, Message done);

// The outcome as a message and the text under it: a written file's message and its path, a
// refusal and what is wrong and what is allowed, a file error and what the user can do.
ExplainedMessage GenerateOutcomeText(const GenerateOutcome& outcome, Language language);
// The refusal's message and explanation alone.
ExplainedMessage GenerateRefusalText(const GenerateRefusal& refusal, Language language);

void ShowOutcome(MessageSink& sink, const GenerateOutcome& outcome, Language language);

}  // namespace quorvel
