#include "common/file_writer.hpp"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "common/file_handle.hpp"

namespace quorvel {

namespace {

namespace fs = std::filesystem;

FileResult Failure(const std::u16string& path, std::string reason) {
    return FileResult{false, FileError{path, std::move(reason)}};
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
    std::u16string text(8, u'0');
    for (auto it = text.rbegin(); it != text.rend(); ++it, value >>= 4) {
        *it = u"0123456789abcdef"[value & 0xF];
    }
    return text;
}

}  // namespace

std::u16string DiskFileWriter::TemporaryPathFor(const std::u16string& path, int /*attempt*/) {
    return path + u"." + RandomPart() + u".quorvel-tmp";
}

FileResult DiskFileWriter::WriteFile(const std::u16string& path,
                                     std::span<const std::uint8_t> bytes) {
    const fs::path target = FsPath(path);
    if (auto fault = InjectedFault(FileStep::Create, path)) return Failure(path, *fault);
    if (auto refusal = ReplacementRefusal(target)) return Failure(path, *refusal);
    const std::optional<fs::perms> keep = PermissionsToKeep(target);

    // A name under which anything already stands, a planted link included, is passed over.
    FileHandle file;
    std::u16string temporary;
    std::optional<std::error_code> createError;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary = TemporaryPathFor(path, attempt);
        createError = file.CreateNew(FsPath(temporary));
        if (!createError || *createError != std::errc::file_exists) break;
    }
    if (createError) return Failure(path, createError->message());

    // Until the rename a failure removes the temporary file, so the target stays as it was.
    auto abandon = [&](std::string reason) {
        file.Close();
        std::error_code ignored;
        fs::remove(FsPath(temporary), ignored);
        return Failure(path, std::move(reason));
    };

    if (keep) {
        if (auto error = file.SetPermissions(*keep)) return abandon(*error);
    }
    if (auto fault = InjectedFault(FileStep::Write, path)) {
        if (!bytes.empty()) file.Write(bytes.first(bytes.size() / 2));  // a partial write
        return abandon(*fault);
    }
    if (auto error = file.Write(bytes)) return abandon(*error);
    if (auto fault = InjectedFault(FileStep::Flush, path)) return abandon(*fault);
    if (auto error = file.FlushToMedium()) return abandon(*error);
    if (auto error = file.Close()) return abandon(*error);

    if (auto fault = InjectedFault(FileStep::Rename, path)) return abandon(*fault);
    if (auto error = RenameReplacing(FsPath(temporary), target)) return abandon(*error);

    // The new file is in place; it only counts as written once the rename is on the medium.
    if (auto fault = InjectedFault(FileStep::FlushFolder, path)) return Failure(path, *fault);
    if (auto error = FlushFolder(FolderOf(target))) return Failure(path, *error);
    return FileResult{};
}

ReadResult DiskFileWriter::ReadFile(const std::u16string& path) {
    ReadResult result;
    if (auto fault = InjectedFault(FileStep::Read, path)) {
        result.ok = false;
        result.error = FileError{path, *fault};
        return result;
    }
    FileHandle file;
    std::optional<std::string> error = file.OpenForReading(FsPath(path));
    if (!error) error = file.ReadAll(result.bytes);
    if (error) {
        result.ok = false;
        result.bytes.clear();
        result.error = FileError{path, *error};
    }
    return result;
}

FileResult DiskFileWriter::RemoveFile(const std::u16string& path) {
    if (auto fault = InjectedFault(FileStep::Delete, path)) return Failure(path, *fault);
    if (auto reason = RemoveFileEntry(FsPath(path))) return Failure(path, *reason);
    return FileResult{};
}

}  // namespace quorvel
