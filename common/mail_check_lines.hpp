#pragma once
// What the desktop program and quorvel-cli tell quorvel-mail-check and what it answers, as
// lines of UTF-8 text. The request goes to its standard input (so the password is never on a
// command line, where every user's process list shows it), one "name value" line per field and
// an empty line after them; the program keeps reading its input after that and stops the
// check when it closes. Each step comes back on standard output as "reason<TAB>detail".

#include <optional>
#include <string>
#include <string_view>

#include "common/services/mail_account_check.hpp"

namespace quorvel {

// The check program, installed beside the desktop program and quorvel-cli (".exe" added on
// Windows).
inline constexpr std::string_view kMailCheckProgramName = "quorvel-mail-check";

// The request as the lines the check program reads, ending with the empty line.
std::string MailCheckRequestText(const MailCheckRequest& request);

// Reads the request from its lines: each call takes one line (without its line end) and
// returns true while more are expected.
class MailCheckRequestReader {
  public:
    bool TakeLine(std::string_view line);
    const MailCheckRequest& request() const { return request_; }

  private:
    MailCheckRequest request_;
};

// A step as its line (without the line end), and back; nothing for a line that names no step.
std::string MailCheckStepLine(const MailCheckStep& step);
std::optional<MailCheckStep> ParseMailCheckStepLine(std::string_view line);

// The reason's name in the lines ("login-accepted").
std::string_view MailCheckReasonName(MailCheckReason reason);

}  // namespace quorvel
