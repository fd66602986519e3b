// quorvel-cli: the camera files from readable settings files, and what a card holds.

#include <CLI/CLI.hpp>

#include "app/program_version.hpp"
#include "cli/commands.hpp"
#include "cli/exit_codes.hpp"
#include "common/utf.hpp"

int main(int argc, char** argv) {
    using namespace quorvel::cli;
    CLI::App program(
        "Writes the settings files of Quorvel trail cameras (menu.dat, setup.dat, "
        "smtp.dat) from readable settings files, and inspects such files.",
        "quorvel-cli");
    program.require_subcommand(1);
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
