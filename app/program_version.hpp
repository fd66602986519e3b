#pragma once
// The program's version, as the main window and the about box show it.

#include <string_view>

namespace quorvel {

inline constexpr std::u16string_view kProgramVersion = u"1.3.105";

}  // namespace quorvel
