#pragma once
// The files of one generate run are made in memory first and reach the disk only when every
// one of them is ready: a refused section leaves no file behind, and neither does a folder
// that turns out not to be writable.

#include <string>
#include <vector>

#include "common/files/memory_file_store.hpp"
#include "common/services/file_store.hpp"

namespace quorvel {

using StagedFiles = MemoryFileStore;

// Why a commit stopped: the file that could not be written, and the files whose earlier
// contents could not be put back, so that they now hold the new ones.
struct CommitFailure {
    FileError error;
    std::vector<std::u16string> newContentsKept;  // empty: every file is as it was
};

using CommitOutcome = Outcome<Done, CommitFailure>;

// Writes every staged file to disk, each all-or-nothing. When one fails, every file of the
// commit gets its old contents back (or goes again when it did not exist); the failure names
// those for which that did not work.
CommitOutcome CommitStagedFiles(const StagedFiles& staged, FileStore& disk);

}  // namespace quorvel
