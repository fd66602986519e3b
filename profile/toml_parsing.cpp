#include "profile/toml_parsing.hpp"

#include <array>
#include <optional>

namespace quorvel {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};
// The characters toml++ 3.3 must not test, and where their stand-ins begin.
constexpr std::array<Range, 4> kUntestable = {
    {{0x00A1, 0x0499}, {0x2C5E, 0x2FFF}, {0x3001, 0x3057}, {0xFB26, 0xFEFE}}};
constexpr char32_t kStandInBase = 0xE000;

constexpr char32_t StandInEnd() {
    char32_t count = 0;
    for (const Range& range : kUntestable) count += range.last - range.first + 1;
    return kStandInBase + count;
}

// The ranges lie end to end from kStandInBase, offset being the size of those already passed:
// U+00E9 becomes U+E048, and U+2C5E, first of the second range, U+E3F9.
std::optional<char32_t> StandInFor(char32_t c) {
    char32_t offset = 0;
    for (const Range& range : kUntestable) {
        if (c >= range.first && c <= range.last) return kStandInBase + offset + (c - range.first);
        offset += range.last - range.first + 1;
    }
    return std::nullopt;
}

// Takes off range sizes until the rest falls inside one: U+E3F9 leaves 0x3F9, just past the first
// range, then 0, which gives U+2C5E. Meant for characters that pass IsStandIn.
char32_t OriginalOf(char32_t standIn) {
    char32_t offset = standIn - kStandInBase;
    for (const Range& range : kUntestable) {
        const char32_t size = range.last - range.first + 1;
        if (offset < size) return range.first + offset;
        offset -= size;
    }
    return standIn;
}

bool IsStandIn(char32_t c) {
    return c >= kStandInBase && c < StandInEnd();
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character of a well-formed two- or three-byte sequence at `at`, and its length; nothing
// for any other byte, which is copied as it is (toml++ judges it).
std::optional<std::pair<char32_t, std::size_t>> CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t left = text.size() - at;
    if (left >= 2 && byte(0) >= 0xC2 && byte(0) <= 0xDF && IsContinuation(byte(1))) {
        return std::pair{static_cast<char32_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F)), 2};
    }
    if (left >= 3 && byte(0) >= 0xE0 && byte(0) <= 0xEF && IsContinuation(byte(1)) &&
        IsContinuation(byte(2))) {
        const char32_t c = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        // Overlong forms and surrogates are no characters; their bytes pass through unchanged, so
        // the parser still sees the malformed input.
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) return std::pair{c, std::size_t{3}};
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}

// Every character of the text through `change`, which gives the one to write instead, or
// nothing to keep it; stop(c) ends the walk at a character, with its place.
template <typename Change, typename Stop>
std::string Rewritten(std::string_view text, Change change, Stop stop,
                      std::optional<TomlSyntaxError>& stopped) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    int line = 1;
    int column = 1;
    for (std::size_t at = 0; at < text.size();) {
        const auto character = CharacterAt(text, at);
        if (!character) {
            if (text[at] == '\n') {
                ++line;
                // The increment below counts the newline too and brings this to 1.
                column = 0;
            }
            // A four-byte character comes through here byte by byte; only its first byte moves the
            // column.
            if (!IsContinuation(static_cast<unsigned char>(text[at]))) ++column;
            out += text[at++];
            continue;
        }
        const auto [c, length] = *character;
        if (stop(c)) {
            stopped = TomlSyntaxError{line, column, ""};
            return out;
        }
        if (const std::optional<char32_t> instead = change(c)) {
            AppendUtf8(out, *instead);
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
        ++column;
    }
    return out;
}

void RestoreStrings(toml::node& node) {
    if (auto* text = node.as_string()) {
        text->get() = RestoredText(text->get());
    } else if (auto* table = node.as_table()) {
        for (auto&& [key, value] : *table) RestoreStrings(value);
    } else if (auto* array = node.as_array()) {
        for (toml::node& element : *array) RestoreStrings(element);
    }
}

}  // namespace

std::string RestoredText(std::string_view text) {
    std::optional<TomlSyntaxError> never;
    return Rewritten(
        text,
        [](char32_t c) -> std::optional<char32_t> {
            if (IsStandIn(c)) return OriginalOf(c);
            return std::nullopt;
        },
        [](char32_t) { return false; }, never);
}

Outcome<toml::table, TomlSyntaxError> ParseToml(std::string_view text) {
    std::optional<TomlSyntaxError> reserved;
    const std::string safe = Rewritten(text, StandInFor, IsStandIn, reserved);
    if (reserved) {
        reserved->description = "a character of the Private Use Area (U+E000..) cannot be read";
        return Failed{*reserved};
    }
    toml::table root;
    try {
        root = toml::parse(safe);
    } catch (const toml::parse_error& error) {
        // Each swap put one character for one, so the parser's line and column fit the original
        // text too.
        const auto& at = error.source().begin;
        return Failed{TomlSyntaxError{static_cast<int>(at.line), static_cast<int>(at.column),
                                      RestoredText(error.description())}};
    }
    RestoreStrings(root);
    return root;
}

}  // namespace quorvel
