#pragma once
// The commands of quorvel-cli over arguments in UTF-8; the entry point of each system
// (cli/main.cpp) delivers them so.

namespace quorvel::cli {

int RunProgram(int argc, const char* const* argv);

}  // namespace quorvel::cli
