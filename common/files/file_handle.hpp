#pragma once
// The platform's file calls that the standard library does not offer: a file created only
// when nothing (not even a link) stands under its name, its bytes flushed to the medium, a
// rename that is on the medium when it returns, and a folder flushed after a rename.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "common/outcome.hpp"
#include "common/services/file_store.hpp"

namespace quorvel {

// Why a step failed: the system's own words, and the cause they stand for.
struct SystemFault {
    std::string reason;
    FileCause cause = FileCause::Other;
};

// A step done, or the system's reason why not.
using StepOutcome = Outcome<Done, SystemFault>;

// The cause an error stands for: an errno value of the C library, or an error code of the
// standard library (whose system errors on Windows are the system's own codes).
FileCause CauseOfErrorNumber(int errorNumber);
FileCause CauseOf(const std::error_code& code);

class FileHandle {
  public:
    FileHandle() = default;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    // Fails with std::errc::file_exists when anything stands at path: a file, a folder or
    // a link, which is never followed.
    Outcome<Done, std::error_code> CreateNew(const std::filesystem::path& path);
    StepOutcome OpenForReading(const std::filesystem::path& path);
    // The permission bits of the open file; a file system without them ignores this.
    StepOutcome SetPermissions(std::filesystem::perms permissions);
    StepOutcome Write(std::span<const std::uint8_t> bytes);
    Outcome<std::vector<std::uint8_t>, SystemFault> ReadAll();
    StepOutcome FlushToMedium();
    StepOutcome Close();

  private:
    int fd_ = -1;
};

// Renames from over to, replacing a file at to. On Windows the rename itself is written
// through to the medium.
StepOutcome RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes the folder's own entries (a rename in it) to the medium. Nothing to do on
// Windows, where the rename was written through.
StepOutcome FlushFolder(const std::filesystem::path& folder);

// Removes the file at path. On Windows a read-only mark is cleared first, as removing a
// file asks only the folder on POSIX systems.
StepOutcome RemoveFileEntry(const std::filesystem::path& path);

// Passes when the file at path may be replaced or does not exist; refuses when the user may
// not write it, or marked it read-only (which holds even for an administrator). A link is
// judged by itself, never by what it points to.
StepOutcome MayReplace(const std::filesystem::path& path);

}  // namespace quorvel
