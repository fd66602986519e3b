#pragma once
// A settings file comes from anyone, and toml++ 3.3 must not see every text: its test for
// non-ASCII blanks misses parts of Unicode (U+00A1..U+0499, U+2C5E..U+3057 without U+3000,
// U+FB26..U+FEFE) and runs into undefined behaviour on them. It asks only about characters
// outside strings and comments, where TOML allows no character outside ASCII anyway, and in a
// multi-line basic string after a backslash. Such a character is refused here first, at its
// place, as the parser would refuse it.

#include <optional>
#include <string_view>

#include "profile/settings_file.hpp"

namespace quorvel {

// The first character outside ASCII where the parser would test it; nothing when there is
// none. A byte-order mark at the very start is no such character.
std::optional<TomlSyntaxError> UnscreenedCharacter(std::string_view text);

}  // namespace quorvel
