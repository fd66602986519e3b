// quorvel-cli generate SETTINGS --out DIR: menu.dat, setup.dat and smtp.dat from a settings
// file, through the same core functions, checks and messages as the editors.

#include <memory>
#include "cli/argument_parser.hpp"

#include "cli/addend_options.hpp"
#include "cli/card_files.hpp"
#include "cli/commands.hpp"
#include "cli/console.hpp"
#include "cli/exit_codes.hpp"
#include "common/files/disk_file_store.hpp"
#include "common/files/output_path.hpp"
#include "common/messages.hpp"
#include "common/services/clock.hpp"
#include "common/utf.hpp"
#include "profile/profile_error_text.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_reading.hpp"
#include "profile/staged_files.hpp"

namespace quorvel::cli {

namespace {

struct GenerateOptions {
    std::string profilePath;
    std::string outputFolder;
    AddendOptions addends;
};

// Goes through the sections first and prints each problem, then commits the staged files only if
// none was refused or failed. One bad section thus keeps the files of the good ones off the disk
// too.
int Report(const std::vector<SectionOutcome>& runs, const StagedFiles& staged, FileStore& disk,
           Language language) {
    bool refused = false;
    bool failed = false;
    for (const SectionOutcome& run : runs) {
        if (run.outcome) continue;
        refused = refused || run.outcome.result == GenerateOutcome::Result::Refused;
        failed = failed || run.outcome.result == GenerateOutcome::Result::FileFailed;
        PrintError(std::string("[") + run.section + "] " +
                   ToUtf8(GenerateOutcomeText(run.outcome, language).text));
    }
    if (refused || failed) {
        PrintError("quorvel-cli: nothing was written");
        // A refusal outranks a file failure: with one of each, the result is kExitRefused.
        return refused ? kExitRefused : kExitFileSystem;
    }
    const CommitOutcome committed = CommitStagedFiles(staged, disk);
    if (!committed) {
        const CommitFailure& failure = committed.failure();
        PrintError(FileErrorMessage(failure.error.path, FromUtf8(failure.error.reason), language));
        // With no path in newContentsKept, the files already replaced have their earlier contents
        // back, so the message holds; otherwise the loop below names those that do not.
        if (failure.newContentsKept.empty()) PrintError("quorvel-cli: nothing was written");
        for (const std::u16string& path : failure.newContentsKept) {
            PrintError("quorvel-cli: " + ToUtf8(path) +
                       " holds the new contents: its earlier contents could not be put back");
        }
        return kExitFileSystem;
    }
    // Printed after the commit, since the files are not in place before it.
    for (const SectionOutcome& run : runs)
        PrintLine(GenerateOutcomeText(run.outcome, language).text + u": " + run.outcome.path);
    return kExitOk;
}

// Checks the options, reads the profile, stages its files and leaves the writing to Report.
// Failures up to and including the profile return kExitUsage before anything is staged.
int RunGenerate(const GenerateOptions& options) {
    const auto addends = ResolveAddends(options.addends);
    if (!addends) return kExitUsage;
    // required() asks for the option but not for a text in it, so an empty one is caught here.
    if (options.outputFolder.empty()) {
        PrintError("quorvel-cli generate: --out needs a folder");
        return kExitUsage;
    }
    const auto text = ReadSmallFile(PathFromUtf8(options.profilePath));
    if (!text) {
        PrintError("quorvel-cli: " + options.profilePath + ": " + text.failure());
        return kExitUsage;
    }
    // The default configuration with the addends of the command line put in; staging takes them
    // from here, so they are set before it.
    ProgramConfiguration program;
    program.mmsAddend = addends->mms;
    program.smtpAddend = addends->smtp;
    const auto read = ReadProfile(
        std::string_view(reinterpret_cast<const char*>(text.value().data()), text.value().size()),
        options.profilePath, program.defaultWirelessPassword);
    if (!read) {
        PrintError(ProfileErrorLine(read.failure()));
        return kExitUsage;
    }
    const GenerationRequest& request = read.value();

    // "out/" names the same folder as "out"; the messages show the path once.
    std::u16string folder = FromUtf8(options.outputFolder);
    while (folder.size() > 1 && folder.back() == kPathSeparator) folder.pop_back();
    StagedFiles staged;
    // Staging is given no FileStore: it fills staged and returns the outcomes by section, and the
    // disk is first handed over in Report.
    const std::vector<SectionOutcome> runs =
        StageRequestedFiles(request, program, SystemClock(), folder, staged);
    DiskFileStore disk;
    return Report(runs, staged, disk, request.App().messageLanguage());
}

}  // namespace

void AddGenerateCommand(CLI::App& program, int& exitCode) {
    // The callback holds a copy of this pointer, so the options outlive this function and are
    // there when the parser runs it.
    auto options = std::make_shared<GenerateOptions>();
    CLI::App* command = program.add_subcommand(
        "generate",
        "Writes menu.dat, setup.dat and/or smtp.dat (one per section of the profile) "
        "into a folder; nothing is written when a check refuses any of them");
    command->add_option("profile", options->profilePath, "Profile (TOML)")->required();
    command->add_option("--out,-o", options->outputFolder, "Folder that receives the files")
        ->required();
    AddAddendOptions(*command, options->addends);
    // get_footer is read right now, so a footer set on program after this call would not show up
    // here.
    command->footer(
        "Passwords come from the profile or from environment variables it names, e.g. "
        "senderPassword-env = \"QUORVEL_SMTP_PASSWORD\"; never from the command line.\n" +
        program.get_footer());
    command->callback([options, &exitCode] { exitCode = RunGenerate(*options); });
}

}  // namespace quorvel::cli
