#pragma once
// Writing a profile through the safe writer (temporary file, flush, rename).

#include <string>
#include <string_view>

#include "common/services/file_store.hpp"

namespace quorvel {

// With ownerOnly (the profile holds a password) the file is readable and writable by its
// owner only before any byte is written: an empty file made with those bits, or the old file
// narrowed to them, whose bits the safe writer gives its temporary file. Windows has no such
// bits here; a profile kept in the user's own folders is private to the user there.
FileOutcome WriteProfileFile(FileStore& files, const std::u16string& path, std::string_view text,
                             bool ownerOnly);

}  // namespace quorvel
