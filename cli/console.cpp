#include "cli/console.hpp"

#include <cstdio>

#include "common/utf.hpp"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace quorvel::cli {

namespace {

#if defined(_WIN32)
// A Windows console is given whole lines in UTF-16. UTF-8 through the C runtime reaches it a
// byte at a time, and each write is decoded on its own, which breaks every non-ASCII character.
// Output to a file or a pipe stays UTF-8, as on every other system.
bool WriteToConsole(DWORD which, std::string_view text) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return false;
    const std::u16string line = FromUtf8(text) + u"\r\n";
    DWORD written = 0;
    return WriteConsoleW(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}
#endif

// Through the C library: the standard streams are never constructed (argument_parser.hpp).
void WriteLine(std::FILE* stream, std::string_view text) {
#if defined(_WIN32)
    std::fflush(stream);
    if (WriteToConsole(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE, text)) return;
#endif
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

// Text that ends its own lines, as it stands.
void WriteText(std::FILE* stream, std::string_view text) {
    if (text.empty()) return;
    if (text.back() == '\n') {
        WriteLine(stream, text.substr(0, text.size() - 1));
    } else {
        std::fwrite(text.data(), 1, text.size(), stream);
    }
}

}  // namespace

void PrintLines(std::string_view text) {
    WriteText(stdout, text);
}

void PrintErrorLines(std::string_view text) {
    std::fflush(stdout);
    WriteText(stderr, text);
}

void PrintLine(std::u16string_view text) {
    PrintLine(ToUtf8(text));
}

void PrintLine(std::string_view text) {
    WriteLine(stdout, text);
}

void PrintError(std::u16string_view text) {
    PrintError(ToUtf8(text));
}

void PrintError(std::string_view text) {
    std::fflush(stdout);
    WriteLine(stderr, text);
}

// The command reports the written files itself, after the staged files are in place.
void CollectedMessages::Show(MessageKind /*kind*/, std::u16string_view text,
                             std::u16string_view /*detail*/) {
    texts_.emplace_back(text);
}

}  // namespace quorvel::cli
