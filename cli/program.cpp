// quorvel-cli: the camera files from readable profiles, and what a card holds.

#include "cli/program.hpp"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>
#include "cli/argument_parser.hpp"

#include "app/program_version.hpp"
#include "cli/commands.hpp"
#include "cli/console.hpp"
#include "cli/exit_codes.hpp"
#include "common/utf.hpp"

namespace quorvel::cli {

namespace {

struct Command {
    std::string_view name;  // as the command names itself to CLI11
    void (*add)(CLI::App& program, int& exitCode);
};

// In the order the program's help lists them.
constexpr Command kCommands[] = {
    {"generate", AddGenerateCommand}, {"inspect", AddInspectCommand},
    {"export", AddExportCommand},     {"models", AddModelsCommand},
    {"carriers", AddCarriersCommand}, {"check-mail", AddCheckMailCommand},
};

const Command* CommandNamed(std::string_view name) {
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [name](const Command& c) { return c.name == name; });
    return command == std::end(kCommands) ? nullptr : command;
}

// Building the parsers of all commands is a good part of the start-up time. A command that
// comes first, with no other command's name anywhere after it, is the only one the parse can
// reach, so only its parser is built; the program's help, unknown commands and everything else
// see them all, as before.
const Command* OnlyCommandAsked(int argc, const char* const* argv) {
    if (argc < 2) return nullptr;
    const Command* asked = CommandNamed(argv[1]);
    if (asked == nullptr) return nullptr;
    for (int i = 2; i < argc; ++i) {
        const Command* named = CommandNamed(argv[i]);
        if (named != nullptr && named != asked) return nullptr;
    }
    return asked;
}

// Help, the version and usage errors in CLI11's own words, through the program's console.
int ExitCodeAfter(const CLI::App& program, const CLI::ParseError& error) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = program.exit(error, out, err);
    PrintLines(out.str());
    PrintErrorLines(err.str());
    return code == 0 ? kExitOk : kExitUsage;
}

}  // namespace

int RunProgram(int argc, const char* const* argv) {
    CLI::App program(
        "Writes the settings files of Quorvel trail cameras (menu.dat, setup.dat, "
        "smtp.dat) from readable profiles, and inspects such files.",
        "quorvel-cli");
    program.require_subcommand(1);
    // CLI11 would take "/out" for --out on Windows; a path must stay a path.
    program.allow_windows_style_options(false);
    program.set_version_flag("--version", quorvel::ToUtf8(quorvel::kProgramVersion));
    program.footer(
        "Exit codes: 0 written (or every file sound), 1 a check refused the settings "
        "or a file is damaged, 2 a usage or profile error, 3 a file-system "
        "error; check-mail adds its own (quorvel-cli check-mail --help).");
    int exitCode = kExitOk;
    if (const Command* only = OnlyCommandAsked(argc, argv)) {
        only->add(program, exitCode);
    } else {
        for (const Command& command : kCommands) command.add(program, exitCode);
    }
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return ExitCodeAfter(program, error);
    }
    return exitCode;
}

}  // namespace quorvel::cli
