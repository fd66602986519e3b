#pragma once
// The messages about profiles (settings files used by the desktop program), in the 15
// interface languages.

#include <string>
#include <string_view>

#include "profile/settings_file.hpp"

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
    ApplyProfileTitle,    // the title of Apply's profile dialog
    CardFolderTitle,      // the title of Apply's folder dialog; %1 the profile's file name
    FileNotWritten,       // "%1 could not be written:" (menu.dat ...), then the file error
    NotAllWritten,        // "The profile was not completely written to %1." (the folder)
    NewContentsKept,      // the files whose earlier contents could not be put back (%1)
    ClockOfWriting,       // menu.dat carries the computer's time (%1) of the writing
    ProfileClockNotUsed,  // the clock a profile names (%1) is not what a card gets
    TomlSyntax,           // "Line %1, column %2 is not valid ... (TOML):", then the parser's words
    ReplaceMenuPart,      // the question before the camera settings in %1 are replaced
    ReplaceMmsPart,       // ... the MMS settings
    ReplaceSmtpPart,      // ... the SMTP settings
    ReplaceNotAProfile,   // %1 is no profile, so saving replaces it whole: the question
    OtherModelsProfile,   // "It is a profile for %1, and these settings are for %2. ..."
    ProfileHolds,         // "The profile now holds settings for %1." (the file names)
    TryAgain,             // after a failed Apply: the same button tries the same profile again
};

// "%1" in a text stands for value, "%2" for second.
std::u16string ProfileMessage(ProfileText text, Language language, std::u16string_view value = {},
                              std::u16string_view second = {});

}  // namespace quorvel
