// quorvel-cli export DIR --model N: a profile from the files of a card, so that
// generate writes the same bytes again.

#include <memory>
#include "cli/argument_parser.hpp"

#include "catalogue/model_text.hpp"
#include "cli/addend_options.hpp"
#include "cli/card_files.hpp"
#include "cli/commands.hpp"
#include "cli/console.hpp"
#include "cli/exit_codes.hpp"
#include "cli/inspection_output.hpp"
#include "common/files/disk_file_store.hpp"
#include "common/messages.hpp"
#include "common/utf.hpp"
#include "profile/profile_export.hpp"
#include "profile/profile_file.hpp"

namespace quorvel::cli {

namespace {

struct ExportOptions {
    std::string folder;
    std::string model;
    std::string outputFile;
    bool showSecrets = false;
    AddendOptions addends;
};

// Prints the message and hands back the code it was given, so a caller can refuse in one return
// statement.
int Refuse(const std::string& text, int exitCode) {
    PrintError("quorvel-cli export: " + text);
    return exitCode;
}

// Reads and inspects every camera file of the folder; the exit code on the first failure.
std::optional<int> InspectFolder(const ExportOptions& options, int model, const Addends& addends,
                                 std::vector<FileInspection>& inspections) {
    const auto listing = FindCardFiles(PathFromUtf8(options.folder));
    if (!listing) return Refuse(options.folder + ": " + listing.failure(), kExitFileSystem);
    const std::vector<CardFile>& files = listing.value();
    if (files.empty()) {
        return Refuse(options.folder + ": holds no menu.dat, setup.dat or smtp.dat",
                      kExitFileSystem);
    }
    // Compares neighbours only, so it counts on FindCardFiles listing files of one kind next to
    // each other. With a single file the loop does not run.
    for (std::size_t i = 1; i < files.size(); ++i) {
        if (files[i].kind == files[i - 1].kind) {
            return Refuse("both " + PathText(files[i - 1].path) + " and " +
                              PathText(files[i].path) + "; keep one of them",
                          kExitRefused);
        }
    }
    // An unsound file does not stop the loop, so one run can name several of them; an unreadable
    // one ends it at once.
    bool sound = true;
    for (const CardFile& file : files) {
        const auto bytes = ReadSmallFile(file.path);
        if (!bytes) return Refuse(PathText(file.path) + ": " + bytes.failure(), kExitFileSystem);
        // Added before it is judged, so on failure the vector may hold unsound entries; RunExport
        // then returns without using it.
        inspections.push_back(InspectFile(file.kind, bytes.value(), model, addends));
        if (!inspections.back().Sound()) {
            sound = false;
            PrintError(InspectionText(PathText(file.path), inspections.back(), false));
        }
    }
    if (!sound) return Refuse("nothing was exported", kExitRefused);
    return std::nullopt;
}

// Settles the options first, then inspects the whole folder, and builds the profile only from
// files that were all sound. Output comes last, so a failure before that leaves an earlier profile
// at the output path as it was.
int RunExport(const ExportOptions& options) {
    const auto addends = ResolveAddends(options.addends);
    if (!addends) return kExitUsage;
    const auto model = ModelFromText(options.model);
    if (!model) {
        return Refuse("--model " + options.model +
                          ": no such model; give 1..17 or its name (quorvel-cli models lists them)",
                      kExitUsage);
    }
    std::vector<FileInspection> inspections;
    // A value here is the exit code of a failure already reported; nothing means that inspections
    // holds one sound entry for each file.
    if (const auto failed = InspectFolder(options, *model, *addends, inspections)) return *failed;

    const auto outcome = ExportProfile(*model, inspections, options.showSecrets, options.folder);
    if (!outcome) return Refuse(outcome.failure() + "; nothing was exported", kExitRefused);
    const ExportedProfile& exported = outcome.value();
    if (options.outputFile.empty()) {
        // The last character is the text's line end, left off because PrintLine adds its own.
        PrintLine(std::string_view(exported.text).substr(0, exported.text.size() - 1));
    } else {
        // Passwords written out make the file readable by its owner only, as the desktop's
        // Save settings... does.
        DiskFileStore disk;
        const FileOutcome written = WriteProfileFile(disk, FromUtf8(options.outputFile),
                                                     exported.text, exported.holdsPassword);
        if (!written) {
            // English, since the export reads no profile that could name a message language.
            PrintError(FileErrorMessage(written.failure().path, FromUtf8(written.failure().reason),
                                        Language::English));
            return kExitFileSystem;
        }
    }
    // A password left out is a note and not a failure: the profile is already out, and the exit
    // code stays kExitOk.
    for (const std::string& variable : exported.environment) {
        PrintError("quorvel-cli export: a password is left out; set " + variable +
                   " before generate, or export with --show-secrets");
    }
    return kExitOk;
}

}  // namespace

void AddExportCommand(CLI::App& program, int& exitCode) {
    // Shared with the callback, which runs after this function has returned; the options
    // registered below write into the same object.
    auto options = std::make_shared<ExportOptions>();
    CLI::App* command = program.add_subcommand(
        "export",
        "Writes a profile from the menu.dat, setup.dat and smtp.dat of a folder, so that "
        "generate writes the same bytes again");
    command->add_option("folder", options->folder, "Folder holding the files")->required();
    command
        ->add_option("--model,-m", options->model, "The model that wrote them (1..17 or its name)")
        ->required();
    // Left out, it stays empty, which RunExport takes as standard output.
    command->add_option("--out,-o", options->outputFile,
                        "Profile to write (default: standard output)");
    command->add_flag("--show-secrets", options->showSecrets,
                      "Write passwords into the profile; without it, the file names an "
                      "environment variable for each");
    AddAddendOptions(*command, options->addends);
    command->callback([options, &exitCode] { exitCode = RunExport(*options); });
}

}  // namespace quorvel::cli
