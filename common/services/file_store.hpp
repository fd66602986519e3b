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

struct FileError {
    std::u16string path;  // the file the user knows about (never the temporary name)
    std::string reason;   // the system's reason, as it words it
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
};

}  // namespace quorvel
