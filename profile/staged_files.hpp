#pragma once
// The files of one generate run are made in memory first and reach the disk only when every
// one of them is ready: a refused section leaves no file behind, and neither does a folder
// that turns out not to be writable.

#include "common/files/memory_file_store.hpp"
#include "common/services/file_store.hpp"

namespace quorvel {

using StagedFiles = MemoryFileStore;

// Writes every staged file to disk, each all-or-nothing. When one fails, the files written
// before it get their old contents back (or go again when they did not exist), and the
// failure is returned.
FileOutcome CommitStagedFiles(const StagedFiles& staged, FileStore& disk);

}  // namespace quorvel
