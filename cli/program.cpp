// quorvel-cli: the camera files from readable settings files, and what a card holds.

#include "cli/program.hpp"

#include <CLI/CLI.hpp>

#include "app/program_version.hpp"
#include "cli/commands.hpp"
#include "cli/exit_codes.hpp"
#include "common/utf.hpp"

namespace quorvel::cli {

int RunProgram(int argc, const char* const* argv) {
    CLI::App program(
        "Writes the settings files of Quorvel trail cameras (menu.dat, setup.dat, "
        "smtp.dat) from readable settings files, and inspects such files.",
        "quorvel-cli");
    program.require_subcommand(1);
    // CLI11 would take "/out" for --out on Windows; a path must stay a path.
    program.allow_windows_style_options(false);
    program.set_version_flag("--version", quorvel::ToUtf8(quorvel::kProgramVersion));
    program.footer(
        "Exit codes: 0 written (or every file sound), 1 a check refused the settings "
        "or a file is damaged, 2 a usage or settings-file error, 3 a file-system "
        "error.");
    int exitCode = kExitOk;
    AddGenerateCommand(program, exitCode);
    AddInspectCommand(program, exitCode);
    AddExportCommand(program, exitCode);
    AddModelsCommand(program, exitCode);
    AddCarriersCommand(program, exitCode);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? kExitOk : kExitUsage;
    }
    return exitCode;
}

}  // namespace quorvel::cli
