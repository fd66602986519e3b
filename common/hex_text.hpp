#pragma once
// Bytes and 16-bit values as the file checks show them.

#include <cstdint>
#include <string>

namespace quorvel {

// "0x3A5C".
std::string Hex16(std::uint16_t value);
// "0D".
std::string Hex8(std::uint8_t value);

}  // namespace quorvel
