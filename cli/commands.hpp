#pragma once
// The subcommands of quorvel-cli. Each adds itself to the program; when it runs, it leaves
// its exit code (exit_codes.hpp) in exitCode.

namespace CLI {
class App;
}

namespace quorvel::cli {

void AddModelsCommand(CLI::App& program, int& exitCode);
void AddCarriersCommand(CLI::App& program, int& exitCode);
void AddGenerateCommand(CLI::App& program, int& exitCode);
void AddInspectCommand(CLI::App& program, int& exitCode);
void AddExportCommand(CLI::App& program, int& exitCode);
void AddCheckMailCommand(CLI::App& program, int& exitCode);

}  // namespace quorvel::cli
