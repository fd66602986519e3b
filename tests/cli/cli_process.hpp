#pragma once
// Runs the built quorvel-cli as a user would, and what it printed and returned.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quorvel::testing {

struct CliRun {
    int exitCode = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Runs quorvel-cli with the arguments in the working folder, with extra environment
// variables on top of the test's own environment.
CliRun RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workFolder,
              const std::map<std::string, std::string>& environment = {});

// Runs any program the same way (the first element, found on PATH), for runs of
// quorvel-cli under another user, in another mount namespace or under strace.
CliRun RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& workFolder,
                  const std::map<std::string, std::string>& environment = {});

// The built quorvel-cli.
std::string CliPath();

// The example settings files of the repository.
std::filesystem::path ExampleFile(const std::string& name);

void WriteText(const std::filesystem::path& file, const std::string& text);
std::string ReadText(const std::filesystem::path& file);

}  // namespace quorvel::testing
