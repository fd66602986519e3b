#include "common/files/disk_file_store.hpp"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "common/files/file_handle.hpp"
#include "common/files/file_name_case.hpp"
#include "common/hex_text.hpp"

namespace quorvel {

namespace {

namespace fs = std::filesystem;

Failed<FileError> Failure(const std::u16string& path, SystemFault fault) {
    return Failed{FileError{path, std::move(fault.reason), fault.cause}};
}

fs::path FsPath(const std::u16string& path) {
    return fs::path(path);
}

fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The permission bits of the file that is about to be replaced, when it is a plain file.
std::optional<fs::perms> PermissionsToKeep(const fs::path& target) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (ec || !fs::is_regular_file(status)) return std::nullopt;
    return status.permissions();
}

// Eight hex digits that another program cannot guess in advance. The clock and a counter
// are mixed in where the random device is weak.
std::u16string RandomPart() {
    static std::atomic<std::uint32_t> counter{0};
    std::random_device device;
    const auto ticks =
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint32_t value = device() ^ ticks ^ (counter++ * 0x9E3779B9u);
    const std::string digits = HexDigits(value, 8);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string DiskFileStore::TemporaryPathFor(const std::u16string& path, int /*attempt*/) {
    return path + u"." + RandomPart() + u".quorvel-tmp";
}

FileOutcome DiskFileStore::WriteFile(const std::u16string& path,
                                     std::span<const std::uint8_t> bytes) {
    const fs::path target = FsPath(path);
    if (auto fault = InjectedFault(FileStep::Create, path)) return Failure(path, *fault);
    if (auto replaceable = MayReplace(target); !replaceable) {
        return Failure(path, replaceable.failure());
    }
    const std::optional<fs::perms> keep = PermissionsToKeep(target);

    // A name under which anything already stands, a planted link included, is passed over.
    FileHandle file;
    std::u16string temporary;
    Outcome<Done, std::error_code> created = Failed{std::make_error_code(std::errc::file_exists)};
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary = TemporaryPathFor(path, attempt);
        created = file.CreateNew(FsPath(temporary));
        if (created || created.failure() != std::errc::file_exists) break;
    }
    if (!created) {
        return Failure(path, {created.failure().message(), CauseOf(created.failure())});
    }

    // Until the rename a failure removes the temporary file, so the target stays as it was.
    auto abandon = [&](SystemFault fault) {
        file.Close();
        std::error_code ignored;
        fs::remove(FsPath(temporary), ignored);
        return Failure(path, std::move(fault));
    };

    if (keep) {
        if (auto step = file.SetPermissions(*keep); !step) return abandon(step.failure());
    }
    if (auto fault = InjectedFault(FileStep::Write, path)) {
        if (!bytes.empty()) file.Write(bytes.first(bytes.size() / 2));  // a partial write
        return abandon(*fault);
    }
    if (auto step = file.Write(bytes); !step) return abandon(step.failure());
    if (auto fault = InjectedFault(FileStep::Flush, path)) return abandon(*fault);
    if (auto step = file.FlushToMedium(); !step) return abandon(step.failure());
    if (auto step = file.Close(); !step) return abandon(step.failure());

    if (auto fault = InjectedFault(FileStep::Rename, path)) return abandon(*fault);
    if (auto step = RenameReplacing(FsPath(temporary), target); !step)
        return abandon(step.failure());

    // The new file is in place; it only counts as written once the rename is on the medium.
    if (auto fault = InjectedFault(FileStep::FlushFolder, path)) return Failure(path, *fault);
    if (auto step = FlushFolder(FolderOf(target)); !step) return Failure(path, step.failure());
    return {};
}

ReadOutcome DiskFileStore::ReadFile(const std::u16string& path) {
    if (auto fault = InjectedFault(FileStep::Read, path)) return Failure(path, *fault);
    FileHandle file;
    if (auto opened = file.OpenForReading(FsPath(path)); !opened) {
        return Failure(path, opened.failure());
    }
    auto bytes = file.ReadAll();
    if (!bytes) return Failure(path, bytes.failure());
    return std::move(bytes).value();
}

FileOutcome DiskFileStore::RemoveFile(const std::u16string& path) {
    if (auto fault = InjectedFault(FileStep::Delete, path)) return Failure(path, *fault);
    if (auto removed = RemoveFileEntry(FsPath(path)); !removed) {
        return Failure(path, removed.failure());
    }
    return {};
}

// Of several names that match, the first in order, so that every look finds the same file.
std::u16string DiskFileStore::FindIgnoringCase(const std::u16string& path) {
    const fs::path target = FsPath(path);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec))) return path;
    const std::u16string name = target.filename().u16string();
    if (name.empty() || !path.ends_with(name)) return path;
    std::optional<std::u16string> found;
    for (fs::directory_iterator entry(FolderOf(target), ec), end; !ec && entry != end;
         entry.increment(ec)) {
        std::u16string candidate = entry->path().filename().u16string();
        if (SameFileNameIgnoringCase(candidate, name) && (!found || candidate < *found)) {
            found = std::move(candidate);
        }
    }
    if (!found) return path;
    return path.substr(0, path.size() - name.size()) + *found;
}

}  // namespace quorvel
