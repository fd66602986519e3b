/*
 * Tests for ASCII digits by range, so full-width and other Unicode digits are refused.
 */
#include "common/wireless_password.hpp"

#include <algorithm>

namespace quorvel {

bool IsWirelessPassword(std::u16string_view text) {
    return text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace quorvel
