#pragma once
// The platform's file calls that the standard library does not offer: a file created only
// when nothing (not even a link) stands under its name, its bytes flushed to the medium, a
// rename that is on the medium when it returns, and a folder flushed after a rename.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace quorvel {

class FileHandle {
  public:
    FileHandle() = default;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    // Each returns the system's reason on failure.

    // Fails with std::errc::file_exists when anything stands at path: a file, a folder or
    // a link, which is never followed.
    std::optional<std::error_code> CreateNew(const std::filesystem::path& path);
    std::optional<std::string> OpenForReading(const std::filesystem::path& path);
    // The permission bits of the open file; a file system without them ignores this.
    std::optional<std::string> SetPermissions(std::filesystem::perms permissions);
    std::optional<std::string> Write(std::span<const std::uint8_t> bytes);
    std::optional<std::string> ReadAll(std::vector<std::uint8_t>& bytes);
    std::optional<std::string> FlushToMedium();
    std::optional<std::string> Close();

  private:
    int fd_ = -1;
};

// Renames from over to, replacing a file at to. On Windows the rename itself is written
// through to the medium.
std::optional<std::string> RenameReplacing(const std::filesystem::path& from,
                                           const std::filesystem::path& to);

// Flushes the folder's own entries (a rename in it) to the medium. Nothing to do on
// Windows, where the rename was written through.
std::optional<std::string> FlushFolder(const std::filesystem::path& folder);

// Removes the file at path. On Windows a read-only mark is cleared first, as removing a
// file asks only the folder on POSIX systems.
std::optional<std::string> RemoveFileEntry(const std::filesystem::path& path);

// Why the existing file at path must not be replaced: the user may not write it, or marked
// it read-only (which holds even for an administrator). Nothing when it may be replaced or
// does not exist; a link is judged by itself, never by what it points to.
std::optional<std::string> ReplacementRefusal(const std::filesystem::path& path);

}  // namespace quorvel
