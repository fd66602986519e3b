/*
 * Keeps each file's bytes in a map by path and, beside it, a list of paths in first-write order.
 * Writing and removing change both, so that the list names just the files in the map.
 */
#include "common/files/memory_file_store.hpp"

#include <algorithm>

#include "common/files/file_name_case.hpp"

namespace quorvel {

FileOutcome MemoryFileStore::WriteFile(const std::u16string& path,
                                       std::span<const std::uint8_t> bytes) {
    // Asked before files_[path] below creates the entry; afterwards the path would count as known
    // and never be listed. A rewrite keeps its old place.
    if (files_.count(path) == 0) order_.push_back(path);
    files_[path].assign(bytes.begin(), bytes.end());
    return {};
}

ReadOutcome MemoryFileStore::ReadFile(const std::u16string& path) {
    const auto found = files_.find(path);
    if (found == files_.end())
        return Failed{FileError{path, "No such file or directory", FileCause::NotFound}};
    return found->second;
}

// Removing a path that is not stored also succeeds.
FileOutcome MemoryFileStore::RemoveFile(const std::u16string& path) {
    files_.erase(path);
    order_.erase(std::remove(order_.begin(), order_.end(), path), order_.end());
    return {};
}

// A name in another case stands in the same folder: the paths agree up to the last separator.
std::u16string MemoryFileStore::FindIgnoringCase(const std::u16string& path) {
    if (files_.count(path) != 0) return path;
    const std::size_t separator = path.find_last_of(u"/\\");
    const std::size_t nameAt = separator == std::u16string::npos ? 0 : separator + 1;
    const std::u16string_view name = std::u16string_view(path).substr(nameAt);
    for (const auto& stored : files_) {
        const std::u16string_view other = stored.first;
        // Equal lengths keep nameAt inside the stored path, where substr would otherwise throw.
        // For "card/menu.dat" nameAt is 5: "card/MENU.DAT" matches, "disk/MENU.DAT" does not.
        if (other.size() == path.size() && other.substr(0, nameAt) == path.substr(0, nameAt) &&
            SameFileNameIgnoringCase(other.substr(nameAt), name)) {
            return stored.first;
        }
    }
    return path;
}

}  // namespace quorvel
