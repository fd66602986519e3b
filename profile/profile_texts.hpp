#pragma once
// The desktop program's messages about profiles, in the 15
// interface languages.

#include <string>
#include <string_view>

#include "profile/profile_reading.hpp"

namespace quorvel {

enum class ProfileText {
    AppliedToCard,        // the files are written; the detail lists them
    NextCard,             // how the next card gets the same profile
    NothingWritten,       // "Nothing was written to {folder}." (the card folder)
    RefusedFile,          // "{file} was refused:" (menu.dat ...), followed by the reason
    ProfileUnusable,      // "The profile {path} cannot be used:", followed by the reason
    ProfileSaved,         // "The settings were saved to the profile {path}."
    ProfileNotSaved,      // "The profile {path} was not saved:", followed by the reason
    IncludePasswords,     // the question of Save settings... when a password is shown
    NoSettingsForEditor,  // "The profile {path} holds no settings for {file}." (menu.dat ...)
    PasswordsKept,        // a profile that names no password leaves the fields as they are
    OtherFilesNotShown,   // "The profile also holds settings for {files}; ..." (the file names)
    ApplyProfileTitle,    // the title of Apply's profile dialog
    CardFolderTitle,      // the title of Apply's folder dialog; {name} the profile's file name
    FileNotWritten,       // "{file} could not be written:" (menu.dat ...), then the file error
    NotAllWritten,        // "The profile was not completely written to {folder}." (the folder)
    NewContentsKept,      // the files whose earlier contents could not be put back ({files})
    ClockOfWriting,       // menu.dat carries the computer's time ({clock}) of the writing
    ProfileClockNotUsed,  // the clock a profile names ({clock}) is not what a card gets
    TomlSyntax,  // "Line {line}, column {column} is not valid ... (TOML):", then the parser's words
    ReplaceMenuPart,     // the question before the camera settings in {path} are replaced
    ReplaceMmsPart,      // ... the MMS settings
    ReplaceSmtpPart,     // ... the SMTP settings
    ReplaceNotAProfile,  // {path} is no profile, so saving replaces it whole: the question
    OtherModelsProfile,  // "It is a profile for {profileModel}, and these settings are for
                         // {editorModel}. ..."
    ProfileHolds,        // "The profile now holds settings for {files}." (the file names)
    TryAgain,            // after a failed Apply: the same button tries the same profile again
};

// The text with its placeholders filled: the first ({path}, {file}, {line}, ...) by value, the
// second ({file}, {column}, ...) by second.
std::u16string ProfileMessage(ProfileText text, Language language, std::u16string_view value = {},
                              std::u16string_view second = {});

}  // namespace quorvel
