#pragma once
// Typed (UTF-16) text to the narrow bytes stored in the camera files, and back.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/outcome.hpp"

namespace quorvel {

// Why a text has no narrow bytes.
struct NarrowRefusal {
    enum class Reason {
        TooLong,     // the bytes and their terminating zero need more than the capacity
        Unstorable,  // a character has no byte in the code page
    };
    Reason reason = Reason::TooLong;
    char16_t failedCharacter = 0;    // set when Unstorable
    std::size_t failedPosition = 0;  // index of that character in the text
};
// The bytes without the terminator, or why there are none.
using NarrowText = Outcome<std::string, NarrowRefusal>;

// ASCII maps to itself; other characters through code page 437. A character the
// code page cannot hold (or a NUL) is reported instead of being replaced by "?".
NarrowText EncodeNarrow(std::u16string_view text, std::size_t capacity);

// The reverse, for reading files back: stops at the first zero byte.
std::u16string DecodeNarrow(std::string_view bytes);

}  // namespace quorvel
