/*
 * Each text here is built on HexDigits, which fills a fixed width from the right, four bits a
 * digit: short values get leading zeros and bits beyond the width are dropped.
 */
#include "common/hex_text.hpp"

namespace quorvel {

std::string HexDigits(std::uint32_t value, int digits) {
    std::string text(static_cast<std::size_t>(digits), '0');
    // 0x3A5C yields C, 5, A, 3 in turn; with two digits it stops at "5C".
    for (auto it = text.rbegin(); it != text.rend(); ++it, value >>= 4) {
        *it = "0123456789ABCDEF"[value & 0xF];
    }
    return text;
}

std::string Hex16(std::uint16_t value) {
    return "0x" + HexDigits(value, 4);
}

std::string Hex8(std::uint8_t value) {
    return HexDigits(value, 2);
}

std::string HexBytes(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) text.push_back(' ');
        text += Hex8(bytes[i]);
    }
    return text;
}

std::string CodePointText(char16_t character) {
    return "U+" + HexDigits(character, 4);
}

}  // namespace quorvel
