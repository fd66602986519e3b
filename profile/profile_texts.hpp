#pragma once
// The messages about profiles (settings files used by the desktop program), in the 15
// interface languages.

#include <string>
#include <string_view>

namespace quorvel {

enum class ProfileText {
    AppliedToCard,        // the files are written; the detail lists them
    NextCard,             // how the next card gets the same profile
    NothingWritten,       // "Nothing was written to %1." (the card folder)
    RefusedFile,          // "%1 was refused:" (menu.dat ...), followed by the reason
    ProfileUnusable,      // "The profile %1 cannot be used:", followed by the reason
    ProfileSaved,         // "The settings were saved to the profile %1."
    ProfileNotSaved,      // "The profile %1 was not saved:", followed by the reason
    IncludePasswords,     // the question of Save settings... when a password is shown
    NoSettingsForEditor,  // "The profile %1 holds no settings for %2." (menu.dat ...)
    PasswordsKept,        // a profile that names no password leaves the fields as they are
    OtherFilesNotShown,   // "The profile also holds settings for %1; ..." (the file names)
};

// "%1" in a text stands for value, "%2" for second.
std::u16string ProfileMessage(ProfileText text, int languageIndex, std::u16string_view value = {},
                              std::u16string_view second = {});

}  // namespace quorvel
