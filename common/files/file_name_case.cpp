/*
 * Compares two names unit by unit with A to Z folded to lower case; names of different length
 * never match.
 */
#include "common/files/file_name_case.hpp"

#include <algorithm>

namespace quorvel {

namespace {

char16_t FoldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

bool SameFileNameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

}  // namespace quorvel
