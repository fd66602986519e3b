#pragma once
// Numbers and bytes in hexadecimal, upper-case, as the file checks, the messages and the
// command line show them.

#include <cstdint>
#include <span>
#include <string>

namespace quorvel {

// The low `digits` hex digits of value: HexDigits(0x3A5C, 4) is "3A5C".
std::string HexDigits(std::uint32_t value, int digits);
// "0x3A5C".
std::string Hex16(std::uint16_t value);
// "0D".
std::string Hex8(std::uint8_t value);
// "0D 0A".
std::string HexBytes(std::span<const std::uint8_t> bytes);
// "U+4E2D".
std::string CodePointText(char16_t character);

}  // namespace quorvel
