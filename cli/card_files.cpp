/*
 * Guesses the kind of a card file and converts paths to and from UTF-8 text.
 */
#include "cli/card_files.hpp"

#include "common/record.hpp"

namespace quorvel::cli {

namespace fs = std::filesystem;

std::optional<FileKind> GuessKind(const fs::path& path, std::size_t length) {
    // The name outranks the length: a file with a recognised name keeps that kind even when it is
    // exactly one record long.
    if (const auto kind = CardFileKindOf(path.filename().u16string())) return kind;
    if (length == kRecordSize) return FileKind::Menu;
    return std::nullopt;
}

std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path PathFromUtf8(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

}  // namespace quorvel::cli
