// quorvel-cli generate SETTINGS --out DIR: menu.dat, setup.dat and smtp.dat from a settings
// file, through the same core functions, checks and messages as the editors.

#include <CLI/CLI.hpp>
#include <memory>

#include "camera/factory_settings.hpp"
#include "camera/menu_file.hpp"
#include "catalogue/editor_context.hpp"
#include "cli/addend_options.hpp"
#include "cli/card_files.hpp"
#include "cli/commands.hpp"
#include "cli/console.hpp"
#include "cli/exit_codes.hpp"
#include "cli/settings_file.hpp"
#include "cli/staged_files.hpp"
#include "common/folder_picker.hpp"
#include "common/message_sink.hpp"
#include "common/messages.hpp"
#include "common/output_path.hpp"
#include "common/utf.hpp"
#include "mms/mms_file.hpp"
#include "smtp/smtp_file.hpp"

namespace quorvel::cli {

namespace {

struct GenerateOptions {
    std::string settingsFile;
    std::string outputFolder;
    AddendOptions addends;
};

// The command line never asks for a folder: it comes from --out.
class NoFolderPicker : public FolderPicker {
  public:
    std::optional<std::u16string> PickFolder(const std::u16string& /*startFolder*/) override {
        return std::nullopt;
    }
};

GenerateOutcome GenerateMenu(const EditorContext& ctx, const MenuRequest& menu, int model,
                             const std::u16string& folder) {
    const CameraEditorClass editor = CameraEditorFor(model);
    if (!menu.factory) {
        return GenerateMenuFile(ctx, menu.settings, editor, MenuContent::Settings, folder);
    }
    const CameraSettings factory =
        FactorySettings(editor, model, menu.settings, ctx.settings.defaultWirelessPassword);
    return GenerateMenuFile(ctx, factory, editor, MenuContent::Factory, folder);
}

struct SectionRun {
    const char* name;
    GenerateOutcome outcome;
};

int Report(const std::vector<SectionRun>& runs, const StagedFiles& staged, FileWriter& disk,
           MessageLanguage language) {
    bool refused = false;
    bool failed = false;
    for (const SectionRun& run : runs) {
        if (run.outcome) continue;
        refused = refused || run.outcome.result == GenerateOutcome::Result::Refused;
        failed = failed || run.outcome.result == GenerateOutcome::Result::FileFailed;
        PrintError(std::string("[") + run.name + "] " + ToUtf8(run.outcome.message));
    }
    if (refused || failed) {
        PrintError("quorvel-cli: nothing was written");
        return refused ? kExitRefused : kExitFileSystem;
    }
    const FileResult committed = CommitStagedFiles(staged, disk);
    if (!committed) {
        PrintError(
            FileErrorMessage(committed.error.path, FromUtf8(committed.error.reason), language));
        PrintError("quorvel-cli: nothing was written");
        return kExitFileSystem;
    }
    for (const SectionRun& run : runs) PrintLine(run.outcome.message + u": " + run.outcome.path);
    return kExitOk;
}

int RunGenerate(const GenerateOptions& options) {
    const auto addends = ResolveAddends(options.addends);
    if (!addends) return kExitUsage;
    if (options.outputFolder.empty()) {
        PrintError("quorvel-cli generate: --out needs a folder");
        return kExitUsage;
    }
    const FileBytes text = ReadSmallFile(PathFromUtf8(options.settingsFile));
    if (!text.ok) {
        PrintError("quorvel-cli: " + options.settingsFile + ": " + text.error);
        return kExitUsage;
    }
    ProgramSettings program;
    program.mmsAddend = addends->mms;
    program.smtpAddend = addends->smtp;
    const SettingsFileResult read = ReadSettings(
        std::string_view(reinterpret_cast<const char*>(text.bytes.data()), text.bytes.size()),
        options.settingsFile, program.defaultWirelessPassword);
    if (!read.request) {
        PrintError(read.error);
        return kExitUsage;
    }
    const GenerationRequest& request = *read.request;

    const AppState app = request.App();
    CollectedMessages messages;
    NoFolderPicker folders;
    const SystemClock clock;
    CapturedClock captured;
    if (request.clock) {
        captured = *request.clock;
    } else {
        CaptureClock(captured, clock);
    }
    StagedFiles staged;
    const EditorContext ctx{app, messages, folders, clock, captured, staged, program};
    // "out/" names the same folder as "out"; the messages show the path once.
    std::u16string folder = FromUtf8(options.outputFolder);
    while (folder.size() > 1 && folder.back() == kPathSeparator) folder.pop_back();

    std::vector<SectionRun> runs;
    const int model = request.model;
    if (request.menu) runs.push_back({"menu", GenerateMenu(ctx, *request.menu, model, folder)});
    if (request.mms) {
        runs.push_back({"mms", GenerateMmsFile(ctx, *request.mms, MmsVariantOf(MmsEditorFor(model)),
                                               model, folder)});
    }
    if (request.smtp) {
        runs.push_back(
            {"smtp", GenerateSmtpFile(ctx, *request.smtp, SmtpEditorFor(model), folder)});
    }
    DiskFileWriter disk;
    return Report(runs, staged, disk, app.messageLanguage());
}

}  // namespace

void AddGenerateCommand(CLI::App& program, int& exitCode) {
    auto options = std::make_shared<GenerateOptions>();
    CLI::App* command = program.add_subcommand(
        "generate",
        "Writes menu.dat, setup.dat and/or smtp.dat (one per section of the settings file) "
        "into a folder; nothing is written when a check refuses any of them");
    command->add_option("settings", options->settingsFile, "Settings file (TOML)")->required();
    command->add_option("--out,-o", options->outputFolder, "Folder that receives the files")
        ->required();
    AddAddendOptions(*command, options->addends);
    command->footer(
        "Passwords come from the settings file or from environment variables it names, e.g. "
        "senderPassword-env = \"QUORVEL_SMTP_PASSWORD\"; never from the command line.\n" +
        program.get_footer());
    command->callback([options, &exitCode] { exitCode = RunGenerate(*options); });
}

}  // namespace quorvel::cli
