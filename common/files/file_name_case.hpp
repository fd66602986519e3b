#pragma once
// Camera file names in any letter case: cameras write "MENU.DAT", this program "menu.dat",
// and a case-sensitive file system keeps them apart.

#include <string_view>

namespace quorvel {

// Whether two file names are the same when ASCII letters are compared without their case.
// The camera files are named in ASCII; other characters must match exactly.
bool SameFileNameIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace quorvel
