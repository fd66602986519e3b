// quorvel-cli inspect PATH...: whether the files of a card are sound, and what they hold.

#include <algorithm>
#include <memory>
#include "cli/argument_parser.hpp"

#include "catalogue/model_text.hpp"
#include "cli/addend_options.hpp"
#include "cli/card_files.hpp"
#include "cli/commands.hpp"
#include "cli/console.hpp"
#include "cli/exit_codes.hpp"
#include "cli/inspection_output.hpp"

namespace quorvel::cli {

namespace {

namespace fs = std::filesystem;

// Holds the options as raw text while CLI11 parses. An empty model or kind means the option was
// not given; RunInspect turns both into checked values before any file is read.
struct InspectOptions {
    std::vector<std::string> paths;
    std::string model;
    std::string kind;
    bool json = false;
    bool showSecrets = false;
    AddendOptions addends;
};

// Matches exactly, including case: "menu.dat" is accepted, "MENU" is not. Empty text also gives
// nullopt, so the caller must test for an absent option before it takes nullopt as an error.
std::optional<FileKind> KindFromOption(const std::string& text) {
    if (text == "menu" || text == "menu.dat") return FileKind::Menu;
    if (text == "setup" || text == "mms" || text == "setup.dat") return FileKind::Mms;
    if (text == "smtp" || text == "smtp.dat") return FileKind::Smtp;
    return std::nullopt;
}

// Carries the results of one run across its paths. A path that fails is recorded and the next one
// is still inspected, so one bad file does not hide the state of the others. Finish comes last,
// once.
class Inspector {
  public:
    Inspector(const InspectOptions& options, std::optional<int> model, std::optional<FileKind> kind,
              Addends addends)
        : options_(options), model_(model), kind_(kind), addends_(addends) {}

    // A missing path makes is_directory return false rather than throw, because ec is passed. It
    // then goes on as a file, and the failed read reports it.
    void InspectPath(const fs::path& path) {
        std::error_code ec;
        if (!fs::is_directory(path, ec)) {
            // Only a path that is not a folder gets the --kind value. Files found in a folder use
            // the kind from the listing, so --kind does not relabel them.
            InspectFileAt(path, kind_);
            return;
        }
        const auto listing = FindCardFiles(path);
        if (!listing) return Fail(path, listing.failure(), kExitFileSystem);
        // No return is needed here: with an empty listing the loop below runs zero times.
        if (listing.value().empty()) {
            Fail(path, "holds no menu.dat, setup.dat or smtp.dat", kExitFileSystem);
        }
        for (const CardFile& file : listing.value()) InspectFileAt(file.path, file.kind);
    }

    // In JSON mode nothing reaches stdout before this call, so that the output is one document
    // with both arrays. In text mode each file was already printed as it was read.
    int Finish() {
        if (options_.json) PrintLine(JsonText({{"files", files_}, {"errors", errors_}}, 2));
        return exitCode_;
    }

  private:
    void InspectFileAt(const fs::path& path, std::optional<FileKind> kind) {
        const auto file = ReadSmallFile(path);
        if (!file) return Fail(path, file.failure(), kExitFileSystem);
        // The kind given by the caller wins; the path and size are consulted only without one. The
        // parameter is a copy, so a guess for one file does not carry over to the next.
        if (!kind) kind = GuessKind(path, file.value().size());
        if (!kind) {
            return Fail(path,
                        "cannot tell the kind of file; name it menu.dat, setup.dat or "
                        "smtp.dat, or pass --kind",
                        kExitUsage);
        }
        const FileInspection inspection = InspectFile(*kind, file.value(), model_, addends_);
        // The highest code wins, not the latest. An unsound file (1), then an unreadable one (3),
        // then one of unknown kind (2) leave 3. The explicit int is needed because exitCode_ and
        // the enumerator have different types, which std::max cannot deduce.
        if (!inspection.Sound()) exitCode_ = std::max<int>(exitCode_, kExitRefused);
        if (options_.json) {
            files_.push_back(InspectionJson(PathText(path), inspection, options_.showSecrets));
        } else {
            std::string text = InspectionText(PathText(path), inspection, options_.showSecrets);
            text.pop_back();  // PrintLine ends the line
            PrintLine(text);
        }
    }

    // The message goes to stderr in JSON mode too, which keeps stdout parseable; the same reason
    // is also stored for the errors array.
    void Fail(const fs::path& path, const std::string& why, int exitCode) {
        PrintError("quorvel-cli inspect: " + PathText(path) + ": " + why);
        errors_.push_back({{"path", PathText(path)}, {"error", why}});
        exitCode_ = std::max(exitCode_, exitCode);
    }

    // A reference, not a copy: the options must outlive the inspector. RunInspect ensures this by
    // keeping the inspector local to the call.
    const InspectOptions& options_;
    std::optional<int> model_;
    std::optional<FileKind> kind_;
    Addends addends_;
    Json files_ = Json::array();
    Json errors_ = Json::array();
    int exitCode_ = kExitOk;
};

// Checks the addends, the model and the kind before the first path is touched, so a usage error
// ends the run with no partial output.
int RunInspect(const InspectOptions& options) {
    const auto addends = ResolveAddends(options.addends);
    if (!addends) return kExitUsage;
    std::optional<int> model;
    // The assignment inside the condition is intended: it stores the parsed model and tests it at
    // once. An omitted option skips the parse and leaves model empty, which is not an error.
    if (!options.model.empty() && !(model = ModelFromText(options.model))) {
        PrintError("quorvel-cli inspect: --model " + options.model +
                   ": no such model; give 1..17 or its name (quorvel-cli models lists them)");
        return kExitUsage;
    }
    std::optional<FileKind> kind;
    if (!options.kind.empty() && !(kind = KindFromOption(options.kind))) {
        PrintError("quorvel-cli inspect: --kind " + options.kind +
                   ": expected menu, setup or smtp");
        return kExitUsage;
    }
    Inspector inspector(options, model, kind, *addends);
    for (const std::string& path : options.paths) inspector.InspectPath(PathFromUtf8(path));
    return inspector.Finish();
}

}  // namespace

void AddInspectCommand(CLI::App& program, int& exitCode) {
    // Parsing happens after this function has returned, and CLI11 writes into these fields then.
    // The copy of the shared pointer in the callback keeps them alive. exitCode is captured by
    // reference and must outlive the parse as well.
    auto options = std::make_shared<InspectOptions>();
    CLI::App* command = program.add_subcommand(
        "inspect",
        "Checks menu.dat, setup.dat and smtp.dat files (or the folders holding them): length, "
        "CR LF, CRC and check value, the addend a messaging file carries, and every setting");
    command->add_option("paths", options->paths, "Files or folders (a card's root folder)")
        ->required();
    command->add_option("--model,-m", options->model,
                        "Read the files as this model writes them (1..17 or its name); "
                        "without it, the models that fit are listed");
    command->add_option(
        "--kind", options->kind,
        "menu, setup or smtp, for a file not named menu.dat, setup.dat or smtp.dat");
    command->add_flag("--json", options->json, "Print JSON");
    command->add_flag("--show-secrets", options->showSecrets, "Print passwords too");
    AddAddendOptions(*command, options->addends);
    command->callback([options, &exitCode] { exitCode = RunInspect(*options); });
}

}  // namespace quorvel::cli
