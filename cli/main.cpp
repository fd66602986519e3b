// The entry point of quorvel-cli. Everything inside the program is UTF-8; on Windows the
// arguments arrive as UTF-16 (the ANSI code page cannot hold every folder name) and the
// console is switched to UTF-8 while the program runs.

#include "cli/program.hpp"

#if defined(_WIN32)

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/utf.hpp"

namespace {

// The console's code page belongs to the console, not to this process: put it back.
class Utf8Console {
  public:
    Utf8Console() : previous_(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
    ~Utf8Console() { SetConsoleOutputCP(previous_); }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

  private:
    UINT previous_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const Utf8Console console;
    // Lines end in "\n" as on every other system, also when the output goes to a file.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(quorvel::ToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
    }
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    pointers.push_back(nullptr);
    return quorvel::cli::RunProgram(argc, pointers.data());
}

#else

int main(int argc, char** argv) {
    return quorvel::cli::RunProgram(argc, argv);
}

#endif
