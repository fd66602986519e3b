#pragma once
// Where the editors write their files.

#include <optional>
#include <string>
#include <string_view>

#include "common/message_language.hpp"

namespace quorvel {

#if defined(_WIN32)
inline constexpr char16_t kPathSeparator = u'\\';
#else
inline constexpr char16_t kPathSeparator = u'/';
#endif

// The folder text, one separator and the file name. No check is made whether the folder
// already ends in a separator: a doubled separator is accepted by every file system.
std::u16string OutputPath(std::u16string_view folder, std::u16string_view fileName);

// The message that refuses a folder typed into an editor: empty, or not a full path (which
// the system would resolve against whatever folder the program happens to run in, or the
// root). Nothing when the folder is a full path. The command line takes a relative folder
// as the shell means it and does not ask.
std::optional<std::u16string> TypedFolderRefusal(std::u16string_view folder,
                                                 MessageLanguage language);

// The folder every editor starts with and falls back to when the folder choice is
// cancelled: "C:\" on Windows, the user's home folder elsewhere.
std::u16string DefaultOutputFolder();

}  // namespace quorvel
