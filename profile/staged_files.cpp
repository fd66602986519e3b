#include "profile/staged_files.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace quorvel {

namespace {

// What stood at a path before the commit, to put back when a later file fails.
struct Previous {
    std::u16string path;
    bool existed = false;
    std::optional<std::vector<std::uint8_t>> bytes;  // nothing: existed but unreadable
};

bool Exists(const std::u16string& path, bool& exists) {
    std::error_code ec;
    exists = std::filesystem::exists(std::filesystem::path(path), ec);
    return !ec;
}

Previous Remember(const std::u16string& path, FileStore& disk) {
    Previous previous{path};
    Exists(path, previous.existed);
    if (previous.existed) {
        ReadOutcome old = disk.ReadFile(path);
        if (old) previous.bytes = std::move(old).value();
    }
    return previous;
}

bool HoldsPrevious(const Previous& previous, FileStore& disk) {
    bool exists = false;
    if (!Exists(previous.path, exists)) return false;
    if (!previous.existed) return !exists;
    if (!exists || !previous.bytes) return false;
    const ReadOutcome now = disk.ReadFile(previous.path);
    return now && now.value() == *previous.bytes;
}

bool HoldsBytes(const std::u16string& path, std::span<const std::uint8_t> bytes, FileStore& disk) {
    const ReadOutcome now = disk.ReadFile(path);
    return now && std::equal(now.value().begin(), now.value().end(), bytes.begin(), bytes.end());
}

// Puts back what stood at the path; false when the path keeps other contents.
bool Restore(const Previous& previous, FileStore& disk) {
    if (HoldsPrevious(previous, disk)) return true;
    if (!previous.existed) {
        disk.RemoveFile(previous.path);
    } else if (previous.bytes) {
        disk.WriteFile(previous.path, *previous.bytes);
    }
    return HoldsPrevious(previous, disk);
}

}  // namespace

CommitOutcome CommitStagedFiles(const StagedFiles& staged, FileStore& disk) {
    std::vector<Previous> written;
    for (const std::u16string& path : staged.Paths()) {
        Previous previous = Remember(path, disk);
        const FileOutcome result = disk.WriteFile(path, staged.BytesOf(path));
        if (result) {
            written.push_back(std::move(previous));
            continue;
        }
        CommitFailure failure{result.failure(), {}};
        // A failure to flush the folder comes after the file was replaced; any other leaves
        // the file as it was, which may be unreadable and so cannot be compared.
        if (!Restore(previous, disk) && HoldsBytes(path, staged.BytesOf(path), disk)) {
            failure.newContentsKept.push_back(path);
        }
        for (auto it = written.rbegin(); it != written.rend(); ++it) {
            if (!Restore(*it, disk)) failure.newContentsKept.push_back(it->path);
        }
        std::reverse(failure.newContentsKept.begin(), failure.newContentsKept.end());
        return Failed{std::move(failure)};
    }
    return {};
}

}  // namespace quorvel
