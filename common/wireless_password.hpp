#pragma once
// What the camera's wireless password may be: the camera stores four digits.

#include <string_view>

namespace quorvel {

// Digits only, at most four. An empty password is one: the camera field may be cleared,
// and the camera then stores 0000.
bool IsWirelessPassword(std::u16string_view text);

}  // namespace quorvel
