#pragma once
// The messages about profiles (settings files used by the desktop program), in the 15
// interface languages. "%1" in a text stands for the value given with it.

#include <string>
#include <string_view>

namespace quorvel {

enum class ProfileText {
    AppliedToCard,    // the files are written; the detail lists them
    NextCard,         // how the next card gets the same profile
    NothingWritten,   // "Nothing was written to %1." (the card folder)
    RefusedFile,      // "%1 was refused:" (menu.dat ...), followed by the reason
    ProfileUnusable,  // "The profile %1 cannot be used:", followed by the reason
};

std::u16string ProfileMessage(ProfileText text, int languageIndex, std::u16string_view value = {});

}  // namespace quorvel
