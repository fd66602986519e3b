#pragma once
// Where the file dialogs of Save settings..., Open settings... and Apply profile to card...
// start: at the last profile while its folder is there, else in the Documents folder. Never at
// a path relative to the working folder, which for a program started from its shortcut is the
// installation folder (where a profile stays behind after uninstalling, or cannot be written).

#include <string>
#include <string_view>

#include "common/files/user_folders.hpp"

namespace quorvel {

// The folder of the last profile (a full path whose folder exists), else the Documents folder.
std::u16string ProfileFolder(const std::u16string& lastProfile, const UserFolders& folders);

// Save settings...: "<folder>/menu.toml" for "menu.dat", in ProfileFolder.
std::u16string SuggestedProfile(const std::u16string& lastProfile, const UserFolders& folders,
                                std::u16string_view fileName);

// Open settings... and Apply profile to card...: the last profile itself, which the dialog shows
// chosen, while its folder exists; else the Documents folder.
std::u16string ProfileToOpen(const std::u16string& lastProfile, const UserFolders& folders);

}  // namespace quorvel
