#include "common/files/memory_file_store.hpp"

#include <algorithm>

namespace quorvel {

FileOutcome MemoryFileStore::WriteFile(const std::u16string& path,
                                       std::span<const std::uint8_t> bytes) {
    if (files_.count(path) == 0) order_.push_back(path);
    files_[path].assign(bytes.begin(), bytes.end());
    return {};
}

ReadOutcome MemoryFileStore::ReadFile(const std::u16string& path) {
    const auto found = files_.find(path);
    if (found == files_.end()) return Failed{FileError{path, "No such file or directory"}};
    return found->second;
}

FileOutcome MemoryFileStore::RemoveFile(const std::u16string& path) {
    files_.erase(path);
    order_.erase(std::remove(order_.begin(), order_.end(), path), order_.end());
    return {};
}

}  // namespace quorvel
