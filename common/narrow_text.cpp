/*
 * Converts text to code page 437 bytes and back through one table of the characters from 0x80 up,
 * searched by value when encoding and indexed by byte when decoding. The first character without a
 * byte ends the encoding, so the length is judged only once all characters have passed.
 */
#include "common/narrow_text.hpp"

#include <optional>

#include "common/code_page_437.hpp"

namespace quorvel {

namespace {

std::optional<char> ByteOf(char16_t c) {
    // DecodeNarrow stops at a zero byte, so a stored NUL would cut the text short.
    if (c == 0) return std::nullopt;
    if (c < 0x80) return static_cast<char>(c);
    for (std::size_t i = 0; i < kCodePage437High.size(); ++i) {
        if (kCodePage437High[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

NarrowText EncodeNarrow(std::u16string_view text, std::size_t capacity) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = ByteOf(text[i]);
        if (!byte) return Failed{NarrowRefusal{NarrowRefusal::Reason::Unstorable, text[i], i}};
        bytes.push_back(*byte);
    }
    // The terminator counts: 15 bytes fit a capacity of 16, 16 bytes do not.
    if (bytes.size() + 1 > capacity) return Failed{NarrowRefusal{NarrowRefusal::Reason::TooLong}};
    return bytes;
}

std::u16string DecodeNarrow(std::string_view bytes) {
    std::u16string text;
    for (const char ch : bytes) {
        // Where char is signed, 0x80 would read as -128 and pass for ASCII below.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == 0) break;
        text.push_back(byte < 0x80 ? static_cast<char16_t>(byte) : kCodePage437High[byte - 0x80]);
    }
    return text;
}

}  // namespace quorvel
