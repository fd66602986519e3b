#include "common/file_writer.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/file_handle.hpp"

namespace quorvel {

namespace {

FileResult Failure(const std::u16string& path, std::string reason) {
    return FileResult{false, FileError{path, std::move(reason)}};
}

std::filesystem::path FsPath(const std::u16string& path) {
    return std::filesystem::path(path);
}

}  // namespace

std::u16string DiskFileWriter::TemporaryPathFor(const std::u16string& path) {
    return path + u".quorvel-tmp";
}

FileResult DiskFileWriter::WriteFile(const std::u16string& path,
                                     std::span<const std::uint8_t> bytes) {
    const std::u16string temporary = TemporaryPathFor(path);
    if (auto fault = InjectedFault(FileStep::Create, path)) return Failure(path, *fault);

    FileHandle file;
    if (auto error = file.CreateForWriting(FsPath(temporary))) return Failure(path, *error);

    // From here on a failure removes the temporary file, so the target stays as it was.
    auto abandon = [&](std::string reason) {
        file.Close();
        std::error_code ignored;
        std::filesystem::remove(FsPath(temporary), ignored);
        return Failure(path, std::move(reason));
    };

    if (auto fault = InjectedFault(FileStep::Write, path)) {
        if (!bytes.empty()) file.Write(bytes.first(bytes.size() / 2));  // a partial write
        return abandon(*fault);
    }
    if (auto error = file.Write(bytes)) return abandon(*error);
    if (auto fault = InjectedFault(FileStep::Flush, path)) return abandon(*fault);
    if (auto error = file.FlushToMedium()) return abandon(*error);
    if (auto error = file.Close()) return abandon(*error);

    if (auto fault = InjectedFault(FileStep::Rename, path)) return abandon(*fault);
    std::error_code ec;
    std::filesystem::rename(FsPath(temporary), FsPath(path), ec);
    if (ec) return abandon(ec.message());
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
    std::error_code ec;
    std::filesystem::remove(FsPath(path), ec);
    if (ec) return Failure(path, ec.message());
    return FileResult{};
}

}  // namespace quorvel
