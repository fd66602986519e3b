// quorvel-cli generate SETTINGS --out DIR: menu.dat, setup.dat and smtp.dat from a settings
// file, through the same core functions, checks and messages as the editors.

#include <CLI/CLI.hpp>
#include <memory>

#include "catalogue/editor_context.hpp"
#include "camera/camera_editor_variants.hpp"
#include "camera/factory_settings.hpp"
#include "camera/menu_record.hpp"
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
#include "mms/mms_send_rules.hpp"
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

enum class SectionOutcome { Written, Refused, Failed };

SectionOutcome GenerateMenu(const EditorContext& ctx, const MenuRequest& menu, int model,
                            const std::u16string& folder) {
    const CameraEditorClass editor = CameraEditorFor(model);
    const CameraVariant& variant = VariantOf(editor);
    CameraSettings settings = menu.settings;
    if (menu.factory) {
        settings = FactorySettings(editor, model, settings, ctx.settings.defaultWirelessPassword);
    }
    const RecordBlock record =
        menu.factory && variant.fixedFactoryRecord
            ? FixedFactoryRecord()
            : EncodeMenuRecord(editor, settings, ctx.capturedClock, ctx.app.FileLanguageByte(),
                               ctx.app.TvModeByte());
    const FileResult written = WriteMenuFile(ctx.files, folder, record);
    const bool chinese = ctx.app.UsesChineseMessages();
    if (!written) {
        ShowMessage(ctx.messages,
                    FileErrorMessage(written.error.path, FromUtf8(written.error.reason), chinese));
        return SectionOutcome::Failed;
    }
    const Message done = menu.factory ? variant.factoryMessage : variant.generatedMessage;
    ShowMessage(ctx.messages, MessageText(done, chinese));
    return SectionOutcome::Written;
}

SectionOutcome GenerateMms(const EditorContext& ctx, MmsSettings settings, int model,
                           const std::u16string& folder) {
    settings.outputFolder = folder;
    // The editor refuses a longer phone1 while it reads its fields.
    const int limit = PhoneDigitLimit(settings.phoneFormat, model);
    if (static_cast<int>(settings.phone1.size()) > limit) {
        ShowMessage(ctx.messages, DigitLimitMessage(limit, ctx.app.UsesChineseMessages()));
        return SectionOutcome::Refused;
    }
    switch (GenerateMmsFile(ctx, settings, MmsVariantOf(MmsEditorFor(model)), model)) {
        case MmsGenerateOutcome::Written:
            return SectionOutcome::Written;
        case MmsGenerateOutcome::Refused:
        case MmsGenerateOutcome::Unstorable:
            return SectionOutcome::Refused;
        case MmsGenerateOutcome::OutOfRange:
            // The settings reader keeps every choice within its list; the core says nothing.
            ShowMessage(ctx.messages, u"a choice lies outside its list");
            return SectionOutcome::Refused;
        case MmsGenerateOutcome::FileFailed:
            break;
    }
    return SectionOutcome::Failed;
}

SectionOutcome GenerateSmtp(const EditorContext& ctx, SmtpSettings settings, int model,
                            const std::u16string& folder) {
    settings.outputFolder = folder;
    return GenerateSmtpFile(settings, SmtpEditorFor(model), ctx) ? SectionOutcome::Written
                                                                 : SectionOutcome::Refused;
}

struct SectionRun {
    const char* name;
    SectionOutcome outcome;
    std::vector<std::u16string> messages;
};

int Report(const std::vector<SectionRun>& runs, const StagedFiles& staged, FileWriter& disk,
           bool chinese) {
    bool refused = false;
    bool failed = false;
    for (const SectionRun& run : runs) {
        if (run.outcome == SectionOutcome::Written) continue;
        refused = refused || run.outcome == SectionOutcome::Refused;
        failed = failed || run.outcome == SectionOutcome::Failed;
        for (const auto& text : run.messages) {
            PrintError(std::string("[") + run.name + "] " + ToUtf8(text));
        }
    }
    if (refused || failed) {
        PrintError("quorvel-cli: nothing was written");
        return refused ? kExitRefused : kExitFileSystem;
    }
    const FileResult committed = CommitStagedFiles(staged, disk);
    if (!committed) {
        PrintError(
            FileErrorMessage(committed.error.path, FromUtf8(committed.error.reason), chinese));
        PrintError("quorvel-cli: nothing was written");
        return kExitFileSystem;
    }
    const auto paths = staged.Paths();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (const auto& text : runs[i].messages) PrintLine(text + u": " + paths[i]);
    }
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
    auto run = [&](const char* name, SectionOutcome outcome) {
        runs.push_back({name, outcome, messages.texts()});
        messages.Clear();
    };
    if (request.menu) run("menu", GenerateMenu(ctx, *request.menu, request.model, folder));
    if (request.mms) run("mms", GenerateMms(ctx, *request.mms, request.model, folder));
    if (request.smtp) run("smtp", GenerateSmtp(ctx, *request.smtp, request.model, folder));
    DiskFileWriter disk;
    return Report(runs, staged, disk, app.UsesChineseMessages());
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
