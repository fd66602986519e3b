#pragma once
// Runs the built quorvel-cli as a user would, and what it printed and returned.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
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

// The example profiles of the repository.
std::filesystem::path ExampleFile(const std::string& name);

// A path from UTF-8 text, and the UTF-8 text of a path, on every system (a std::string holds
// the ANSI code page in a Windows path).
std::filesystem::path Utf8Path(std::string_view text);
std::string Utf8Text(const std::filesystem::path& path);

// The path as this system's separator joins it: "out/menu.dat" is "out\menu.dat" on Windows.
std::string NativeSeparators(std::string path);

void WriteText(const std::filesystem::path& file, const std::string& text);
std::string ReadText(const std::filesystem::path& file);

}  // namespace quorvel::testing
