#pragma once
// Conversions between the UTF-16 texts of the program and UTF-8 (file names, terminals, logs).

#include <string>
#include <string_view>

namespace quorvel {

std::string ToUtf8(std::u16string_view text);
// Malformed input bytes become U+FFFD.
std::u16string FromUtf8(std::string_view text);

}  // namespace quorvel
