#pragma once
// Where the editors write their files.

#include <string>
#include <string_view>

#include "common/language.hpp"
#include "common/outcome.hpp"

namespace quorvel {

#if defined(_WIN32)
inline constexpr char16_t kPathSeparator = u'\\';
#else
inline constexpr char16_t kPathSeparator = u'/';
#endif

// The folder text, one separator and the file name. No check is made whether the folder
// already ends in a separator: a doubled separator is accepted by every file system.
std::u16string OutputPath(std::u16string_view folder, std::u16string_view fileName);

// A full path: "E:\camera" or a share "\\server\card" on Windows, "/media/card" elsewhere;
// not one the system would resolve against the current folder or drive.
bool IsFullPath(std::u16string_view folder);

// Passes a folder typed into an editor when it is a full path; refuses, with the message,
// an empty one or one that is not a full path (which the system would resolve against
// whatever folder the program happens to run in, or the root). The command line takes a
// relative folder as the shell means it and does not ask.
Outcome<Done, std::u16string> CheckTypedFolder(std::u16string_view folder, Language language);

}  // namespace quorvel
