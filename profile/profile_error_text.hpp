#pragma once
// Why a profile makes no request, worded from the text catalogues: in the interface
// language for the desktop, in English for the command line.

#include <string>

#include "profile/profile_reading.hpp"

namespace quorvel {

// The reason after the place it points at ("kb2.toml:12: [menu] videoLengthSeconds: 61 is
// outside 1..60"), in the language 1..15. A text that is no TOML at all: its line and
// column, then the parser's own (English) words.
std::u16string ProfileErrorText(const ProfileError& error, Language language);

// The command line's line: the reason in English, and a text that is no TOML at all as
// "kb2.toml:3:6: " followed by the parser's words.
std::string ProfileErrorLine(const ProfileError& error);

}  // namespace quorvel
