// quorvel-cli check-mail SETTINGS [--send-test]: checks the e-mail account of a settings
// file's [smtp] part from this computer, through quorvel-mail-check, and prints each step.

#include <memory>
#include "cli/argument_parser.hpp"

#include "cli/card_files.hpp"
#include "cli/child_process.hpp"
#include "cli/commands.hpp"
#include "cli/console.hpp"
#include "cli/exit_codes.hpp"
#include "common/mail_check_lines.hpp"
#include "common/mail_check_texts.hpp"
#include "common/utf.hpp"
#include "inspection/card_files.hpp"
#include "profile/profile_error_text.hpp"
#include "profile/profile_reading.hpp"
#include "run/program_configuration.hpp"
#include "smtp/smtp_validation.hpp"

namespace quorvel::cli {

namespace {

struct CheckMailOptions {
    std::string profilePath;
    bool sendTest = false;
};

// Sorts the last step's reason into the exit codes that the footer below lists. Reasons without a
// case here, CheckUnavailable among them, give kExitMailFailed.
int ExitCodeOf(MailCheckReason last) {
    switch (last) {
        case MailCheckReason::AccountUsable:
        case MailCheckReason::TestMailAccepted:
            return kExitOk;
        case MailCheckReason::ServerNameInvalid:
        case MailCheckReason::PortInvalid:
        case MailCheckReason::AddressInvalid:
            return kExitRefused;
        case MailCheckReason::LoginRefused:
        case MailCheckReason::SenderRefused:
        case MailCheckReason::RecipientRefused:
            return kExitMailRefused;
        case MailCheckReason::NameNotFound:
        case MailCheckReason::PortClosed:
        case MailCheckReason::TimedOut:
        case MailCheckReason::LineDropped:
            return kExitMailUnreachable;
        case MailCheckReason::CertificateInvalid:
        case MailCheckReason::EncryptionFailed:
            return kExitMailInsecure;
        default:
            return kExitMailFailed;
    }
}

// A step can take more than one line, and each goes out by itself.
void PrintStep(const MailCheckStep& step, Language language) {
    for (const std::u16string& line : MailCheckStepLines(step, language)) PrintLine(line);
}

// Runs the check program and prints its steps as they come; the last step.
MailCheckStep RunCheck(const MailCheckRequest& request, Language language) {
    std::filesystem::path program = RunningProgramFolder() / std::string(kMailCheckProgramName);
#if defined(_WIN32)
    // += lengthens the file name itself; /= would add a folder level.
    program += ".exe";
#endif
    // The argument list is empty because the request holds the password, and other processes can
    // often read a command line.
    const std::unique_ptr<ChildProcess> child = ChildProcess::Start(program, {});
    // Stands as the result when the program cannot start.
    MailCheckStep last{MailCheckReason::CheckUnavailable, {}};
    if (!child) return last;
    // Its input stays open while it runs: closing it would cancel the check.
    child->Write(MailCheckRequestText(request));
    // Waits for a line at a time, so steps show as they happen; the loop also ends when the
    // child's output does.
    while (const std::optional<std::string> line = child->ReadLine()) {
        const std::optional<MailCheckStep> step = ParseMailCheckStepLine(*line);
        // A line that does not parse as a step is passed over and leaves last as it was.
        if (!step) continue;
        PrintStep(*step, language);
        last = *step;
        if (EndsMailCheck(step->reason)) break;
    }
    // The input is closed before Wait, since a child still reading it would otherwise wait for
    // more while this side waits for its end.
    child->CloseInput();
    child->Wait();
    // If the output broke off after an in-between step, that step is no verdict, so
    // CheckUnavailable takes its place.
    if (!EndsMailCheck(last.reason)) last = {MailCheckReason::CheckUnavailable, {}};
    return last;
}

// Reads the profile, looks for its [smtp] part and checks the fields, leaving with an exit code at
// the first failure; the check program is started only after all of that has passed.
int RunCheckMail(const CheckMailOptions& options) {
    const auto text = ReadSmallFile(PathFromUtf8(options.profilePath));
    if (!text) {
        PrintError("quorvel-cli: " + options.profilePath + ": " + text.failure());
        return kExitUsage;
    }
    // The view points into the bytes held by text, which therefore has to stay alive during the
    // call.
    const auto read = ReadProfile(
        std::string_view(reinterpret_cast<const char*>(text.value().data()), text.value().size()),
        options.profilePath, ProgramConfiguration{}.defaultWirelessPassword);
    if (!read) {
        PrintError(ProfileErrorLine(read.failure()));
        return kExitUsage;
    }
    const GenerationRequest& settings = read.value();
    if (!settings.smtp) {
        PrintError("quorvel-cli check-mail: " + options.profilePath + " has no [smtp] part");
        return kExitUsage;
    }
    const Language language = settings.App().messageLanguage();
    const SmtpSettings& smtp = *settings.smtp;
    // The fields Generate would refuse are refused here first, with its message.
    if (const std::optional<Message> failed =
            FirstFailedSmtpCheck(smtp, SmtpEditorFor(settings.App().modelIndex()))) {
        PrintError("[smtp] " + ToUtf8(MessageText(*failed, language)));
        return kExitRefused;
    }
    PrintLine(MailCheckTextOf(MailCheckText::Limits, language));
    const MailCheckStep last =
        RunCheck(MailCheckRequest{smtp.smtpServer, smtp.smtpPort, smtp.senderEmail,
                                  smtp.senderPassword, smtp.recipientEmail, options.sendTest},
                 language);
    // RunCheck prints the steps it reads from the child; a CheckUnavailable it sets itself has not
    // been shown yet.
    if (last.reason == MailCheckReason::CheckUnavailable) PrintStep(last, language);
    // PassesMailCheck picks this closing line and ExitCodeOf the exit code, so a new passing
    // reason must be known to both.
    PrintLine(MailCheckTextOf(
        PassesMailCheck(last.reason) ? MailCheckText::Passed : MailCheckText::Failed, language));
    return ExitCodeOf(last.reason);
}

}  // namespace

void AddCheckMailCommand(CLI::App& program, int& exitCode) {
    auto options = std::make_shared<CheckMailOptions>();
    CLI::App* command = program.add_subcommand(
        "check-mail",
        "Checks the e-mail account of the profile's [smtp] part from this computer: the "
        "server name, the port, the encryption, the sender's login and, with --send-test, a "
        "test e-mail to the recipient. The camera sends over its own mobile connection, which "
        "this cannot test");
    command->add_option("profile", options->profilePath, "Profile (TOML)")->required();
    command->add_flag("--send-test", options->sendTest,
                      "Also send a short test e-mail to the recipient");
    // The numbers in this text have to stay in step with ExitCodeOf and the constants it returns.
    command->footer(
        "The password comes from the profile or from the environment variable it names "
        "(senderPassword-env), as for generate; it is handed to quorvel-mail-check on its "
        "standard input, never on a command line.\n"
        "check-mail exits with 0 when the account works, 1 when the settings are refused, 2 on a "
        "usage or profile error, 4 when the server refused the login, the sender or the "
        "recipient, 5 "
        "when the server could not be reached (name not found, port closed, no answer in time, "
        "connection ended), 6 when the server's certificate is not valid for it or encryption "
        "failed, 7 when the check could not run.");
    // Copying the shared pointer keeps the options alive until the parser runs this, after the
    // function has returned.
    command->callback([options, &exitCode] { exitCode = RunCheckMail(*options); });
}

}  // namespace quorvel::cli
