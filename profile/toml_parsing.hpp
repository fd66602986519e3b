#pragma once
// TOML text through toml++ 3.3, safely for any text. Its test for blanks outside ASCII has a
// table that misses parts of Unicode (U+00A1..U+0499, U+2C5E..U+3057 without U+3000,
// U+FB26..U+FEFE) and runs into undefined behaviour on them, and it asks about every character
// of a bare key or value and about some in strings. So it gets each such character as a
// stand-in from the Private Use Area, which it tests safely and with the same answer (no
// blank), and the stand-ins are given back: in every string value, in the parser's error, and
// through RestoredText in any text made from keys. Only the profile folder includes this.

#include <toml++/toml.h>

#include <string>
#include <string_view>

#include "common/outcome.hpp"
#include "profile/profile_reading.hpp"

namespace quorvel {

// The table of the text, its string values as written; or where and why it is no TOML. A text
// that holds one of the stand-ins itself is refused at that character.
Outcome<toml::table, TomlSyntaxError> ParseToml(std::string_view text);

// A text made from what ParseToml gave (a key among it) with the stand-ins given back.
std::string RestoredText(std::string_view text);

}  // namespace quorvel
