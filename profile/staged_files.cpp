#include "profile/staged_files.hpp"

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

Previous Remember(const std::u16string& path, FileStore& disk) {
    std::error_code ec;
    Previous previous{path, std::filesystem::exists(std::filesystem::path(path), ec)};
    if (previous.existed) {
        ReadOutcome old = disk.ReadFile(path);
        if (old) previous.bytes = std::move(old).value();
    }
    return previous;
}

void Restore(const Previous& previous, FileStore& disk) {
    if (!previous.existed) {
        disk.RemoveFile(previous.path);
    } else if (previous.bytes) {
        disk.WriteFile(previous.path, *previous.bytes);
    }
}

}  // namespace

FileOutcome CommitStagedFiles(const StagedFiles& staged, FileStore& disk) {
    std::vector<Previous> written;
    for (const std::u16string& path : staged.Paths()) {
        Previous previous = Remember(path, disk);
        const FileOutcome result = disk.WriteFile(path, staged.BytesOf(path));
        if (!result) {
            for (auto it = written.rbegin(); it != written.rend(); ++it) Restore(*it, disk);
            return result;
        }
        written.push_back(std::move(previous));
    }
    return {};
}

}  // namespace quorvel
