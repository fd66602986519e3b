/*
 * Collects written files in memory, then copies them to a disk writer in the order they were first
 * written. The commit saves each path's old state just before overwriting it, and a failed write
 * undoes the earlier ones from those saved states. The map of contents and the list of paths must
 * always name the same files.
 */
#include "cli/staged_files.hpp"

#include <algorithm>
#include <filesystem>

namespace quorvel::cli {

FileResult StagedFiles::WriteFile(const std::u16string& path, std::span<const std::uint8_t> bytes) {
    // Checked before files_[path] creates the entry; writing a, b, a lists a, b, with a's newest
    // bytes.
    if (files_.count(path) == 0) order_.push_back(path);
    files_[path].assign(bytes.begin(), bytes.end());
    return {};
}

ReadResult StagedFiles::ReadFile(const std::u16string& path) {
    const auto found = files_.find(path);
    if (found == files_.end()) return {false, {}, {path, "No such file or directory"}};
    return {true, found->second, {}};
}

FileResult StagedFiles::RemoveFile(const std::u16string& path) {
    files_.erase(path);
    // A path left here would make BytesOf throw, since it looks up with at().
    order_.erase(std::remove(order_.begin(), order_.end(), path), order_.end());
    return {};
}

namespace {

// What stood at a path before the commit, to put back when a later file fails.
struct Previous {
    std::u16string path;
    bool existed = false;
    std::optional<std::vector<std::uint8_t>> bytes;  // nothing: existed but unreadable
};

Previous Remember(const std::u16string& path, FileWriter& disk) {
    std::error_code ec;
    Previous previous{path, std::filesystem::exists(std::filesystem::path(path), ec)};
    if (previous.existed) {
        ReadResult old = disk.ReadFile(path);
        if (old) previous.bytes = std::move(old.bytes);
    }
    return previous;
}

void Restore(const Previous& previous, FileWriter& disk) {
    if (!previous.existed) {
        disk.RemoveFile(previous.path);
    } else if (previous.bytes) {
        disk.WriteFile(previous.path, *previous.bytes);
    }
}

}  // namespace

FileResult CommitStagedFiles(const StagedFiles& staged, FileWriter& disk) {
    std::vector<Previous> written;
    for (const std::u16string& path : staged.Paths()) {
        Previous previous = Remember(path, disk);
        const FileResult result = disk.WriteFile(path, staged.BytesOf(path));
        if (!result) {
            // The failed path is not in the list, so its own write must have left the disk
            // unchanged.
            for (auto it = written.rbegin(); it != written.rend(); ++it) Restore(*it, disk);
            return result;
        }
        written.push_back(std::move(previous));
    }
    return {};
}

}  // namespace quorvel::cli
