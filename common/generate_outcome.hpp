#pragma once
// What writing one settings file ended with: the file written, or why nothing was written.
// The writers of menu.dat, setup.dat and smtp.dat all return it and show nothing
// themselves; an editor shows it in a message box, the command line prints it.

#include <string>

#include "common/messages.hpp"
#include "common/services/file_store.hpp"
#include "common/services/message_sink.hpp"

namespace quorvel {

struct GenerateOutcome {
    enum class Result {
        Written,     // the file is complete on the medium
        Refused,     // a check refused the settings; nothing was written
        FileFailed,  // the file system failed; the old file is intact
    };
    Result result = Result::Refused;
    std::u16string message;  // the success message, the refusal, or the file error
    std::u16string path;     // the file written; empty otherwise
    std::u16string detail;   // of a refusal: what is wrong and what is allowed, when said;
                             // of a file error: what the user can do, when known
    std::string field;       // of a refusal: the setting refused, named as a settings file
                             // names it ("senderEmail"); empty when none is

    explicit operator bool() const { return result == Result::Written; }
};

GenerateOutcome RefusedOutcome(std::u16string message, std::u16string detail = {},
                               std::string field = {});

// The outcome of the write of the file at path: done on success, else the file error with
// what to do about it.
GenerateOutcome OutcomeOfWrite(const FileOutcome& written, std::u16string path, Message done,
                               Language language);

// A written file's message carries its path as the detail, a refusal its explanation.
void ShowOutcome(MessageSink& sink, const GenerateOutcome& outcome);

}  // namespace quorvel
