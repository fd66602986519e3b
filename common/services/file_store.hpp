#pragma once
// Whole files read, written and removed: on the disk in the program, in memory where a run
// stages its files first or a test or tool keeps its own. A write replaces the whole file
// or leaves it as it was.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/outcome.hpp"

namespace quorvel {

// The causes a user can do something about, told in the interface language with what to do;
// Other leaves the telling to the system's own words.
enum class FileCause {
    Other,
    WriteProtected,  // the card's lock switch, or a file system mounted read-only
    Full,            // no space left on the medium
    NoRights,        // the user may not write (or read) there, or the file is marked read-only
    NotFound,        // the folder (or, for a read, the file) does not exist
};

struct FileError {
    std::u16string path;  // the file the user knows about (never the temporary name)
    std::string reason;   // the system's reason, as it words it
    FileCause cause = FileCause::Other;
};

// Writing or removing a file: done, or the file error.
using FileOutcome = Outcome<Done, FileError>;
// Reading a file: its bytes, or the file error.
using ReadOutcome = Outcome<std::vector<std::uint8_t>, FileError>;

class FileStore {
  public:
    virtual ~FileStore() = default;
    // Replaces the file at path with exactly these bytes, or leaves it as it was. Only a
    // failure to flush the folder comes after the target was replaced.
    virtual FileOutcome WriteFile(const std::u16string& path,
                                  std::span<const std::uint8_t> bytes) = 0;
    virtual ReadOutcome ReadFile(const std::u16string& path) = 0;
    // Removing a file that does not exist succeeds.
    virtual FileOutcome RemoveFile(const std::u16string& path) = 0;
    // The file that path names, found in its folder whatever the letter case of its name
    // (cameras write "MENU.DAT"): path itself when anything stands there or no name matches.
    // A store that cannot look through its folders gives path.
    virtual std::u16string FindIgnoringCase(const std::u16string& path) { return path; }
};

}  // namespace quorvel
