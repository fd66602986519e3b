#pragma once
// The files of one generate run are made in memory first and reach the disk only when every
// one of them is ready: a refused section leaves no file behind, and neither does a folder
// that turns out not to be writable.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/file_writer.hpp"

namespace quorvel::cli {

class StagedFiles : public FileWriter {
  public:
    FileResult WriteFile(const std::u16string& path, std::span<const std::uint8_t> bytes) override;
    ReadResult ReadFile(const std::u16string& path) override;
    FileResult RemoveFile(const std::u16string& path) override;

    // The files that exist at the end, in the order they were first written.
    std::vector<std::u16string> Paths() const { return order_; }
    const std::vector<std::uint8_t>& BytesOf(const std::u16string& path) const {
        return files_.at(path);
    }

  private:
    std::map<std::u16string, std::vector<std::uint8_t>> files_;
    std::vector<std::u16string> order_;
};

// Writes every staged file to disk, each all-or-nothing. When one fails, the files written
// before it get their old contents back (or go again when they did not exist), and the
// failure is returned.
FileResult CommitStagedFiles(const StagedFiles& staged, FileWriter& disk);

}  // namespace quorvel::cli
