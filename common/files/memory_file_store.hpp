#pragma once
// Files kept in memory: what is written can be read back and removed, and nothing touches
// the disk. The command line stages a run's files here before any reaches the card; the
// screenshot tool keeps its sample card here.

#include <map>
#include <string>
#include <vector>

#include "common/services/file_store.hpp"

namespace quorvel {

class MemoryFileStore : public FileStore {
  public:
    FileOutcome WriteFile(const std::u16string& path, std::span<const std::uint8_t> bytes) override;
    ReadOutcome ReadFile(const std::u16string& path) override;
    FileOutcome RemoveFile(const std::u16string& path) override;
    std::u16string FindIgnoringCase(const std::u16string& path) override;

    // The files that exist, in the order they were first written.
    std::vector<std::u16string> Paths() const { return order_; }
    const std::vector<std::uint8_t>& BytesOf(const std::u16string& path) const {
        return files_.at(path);
    }

  private:
    std::map<std::u16string, std::vector<std::uint8_t>> files_;
    std::vector<std::u16string> order_;
};

}  // namespace quorvel
