#pragma once
// The texts of the e-mail account check, in the 15 interface languages: the editors' button,
// the check window, its question, what the check cannot know, and one sentence per step.

#include <string>
#include <string_view>
#include <vector>

#include "common/language.hpp"
#include "common/services/mail_account_check.hpp"

namespace quorvel {

enum class MailCheckText {
    Button,    // "Test e-mail account..."
    Title,     // the check window's title
    Question,  // whether to send a test e-mail to {recipient}, or only log in
    Running,   // "Checking..."
    Passed,    // the summary after a check that passed
    Failed,    // the summary after a check that failed
    Limits,    // what the check cannot know: the camera's own mobile connection
    Cancel,
    Close,
};

std::u16string_view MailCheckTextOf(MailCheckText key, Language language);
// The question with the recipient filled in.
std::u16string MailCheckQuestion(std::u16string_view recipient, Language language);
// The sentence of a step, with its detail filled in where the sentence names it (the address,
// the port); the server's own reply is not part of it (MailCheckStepLines shows it below).
std::u16string MailCheckStepSentence(const MailCheckStep& step, Language language);
// Whether the step's detail is shown under its sentence (a server reply, a reason in the
// network library's words) rather than within it.
bool ShowsDetailBelow(MailCheckReason reason);
// The step as the check window and the command line show it: its sentence, then the server's
// reply (or the reason in the library's words) indented on a line of its own.
std::vector<std::u16string> MailCheckStepLines(const MailCheckStep& step, Language language);

}  // namespace quorvel
