#include "cli/console.hpp"

#include <iostream>

#include "common/utf.hpp"

namespace quorvel::cli {

void PrintLine(std::u16string_view text) {
    PrintLine(ToUtf8(text));
}

void PrintLine(std::string_view text) {
    std::cout << text << '\n';
}

void PrintError(std::u16string_view text) {
    PrintError(ToUtf8(text));
}

void PrintError(std::string_view text) {
    std::cout.flush();
    std::cerr << text << '\n';
}

// The command reports the written files itself, after the staged files are in place.
void CollectedMessages::Show(MessageKind /*kind*/, std::u16string_view text,
                             std::u16string_view /*detail*/) {
    texts_.emplace_back(text);
}

}  // namespace quorvel::cli
