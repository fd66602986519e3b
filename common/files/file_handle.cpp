/*
 * Wraps the system's file calls for a save that replaces a file in one step, and turns their
 * errors into a text plus a FileCause. A save runs CreateNew, SetPermissions, Write, FlushToMedium
 * and Close on a new file, then RenameReplacing and FlushFolder; MayReplace is asked before any of
 * it. The handle owns one descriptor in fd_, negative while closed, and both ways of opening close
 * the previous one first. Errors arrive as errno or Windows codes, and each kind has its own table
 * of causes.
 */
#include "common/files/file_handle.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <optional>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace quorvel {

namespace fs = std::filesystem;

namespace {

// Read at once after the failing call, before anything else can change errno.
SystemFault LastSystemFault() {
    // Copied first because strerror may itself change errno; text and cause then come from the
    // same number.
    const int number = errno;
    return {std::strerror(number), CauseOfErrorNumber(number)};
}

// For failures found by this code rather than by a system call, when errno says nothing. The
// values of std::errc are the errno numbers, so the same table serves: no_space_on_device gives
// Full, is_a_directory falls to Other.
SystemFault FaultOf(std::errc code) {
    return {std::make_error_code(code).message(), CauseOfErrorNumber(static_cast<int>(code))};
}

#if defined(_WIN32)
int CreateNewFile(const fs::path& path) {
    // _O_EXCL with _O_CREAT is CREATE_NEW: an existing file or link makes it fail.
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int OpenExisting(const fs::path& path) {
    // Without _O_BINARY the C library would turn CR LF into LF and take a Ctrl-Z byte for the end
    // of the file.
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
long long WriteSome(int fd, const std::uint8_t* data, std::size_t size) {
    return _write(fd, data, static_cast<unsigned>(size));
}
long long ReadSome(int fd, std::uint8_t* data, std::size_t size) {
    return _read(fd, data, static_cast<unsigned>(size));
}
int SyncFile(int fd) {
    return _commit(fd);
}
int CloseFile(int fd) {
    return _close(fd);
}
// The system's own codes where the C library would blur them: a write-protected medium
// reaches errno as a mere EACCES.
std::optional<FileCause> CauseOfWindowsError(DWORD code) {
    switch (code) {
        case ERROR_WRITE_PROTECT:
            return FileCause::WriteProtected;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FileCause::Full;
        case ERROR_ACCESS_DENIED:
            return FileCause::NoRights;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return FileCause::NotFound;
        default:
            // Left open so that the caller picks the fallback: WindowsFault settles for Other,
            // CauseOf goes on to the errno table.
            return std::nullopt;
    }
}
SystemFault WindowsFault(DWORD code) {
    return {std::system_category().message(static_cast<int>(code)),
            CauseOfWindowsError(code).value_or(FileCause::Other)};
}
#else
#if !defined(O_NOFOLLOW)
// Zero adds nothing to the flags; O_CREAT with O_EXCL already fails on a link.
#define O_NOFOLLOW 0
#endif
int CreateNewFile(const fs::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
int OpenExisting(const fs::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}
long long WriteSome(int fd, const std::uint8_t* data, std::size_t size) {
    return ::write(fd, data, size);
}
long long ReadSome(int fd, std::uint8_t* data, std::size_t size) {
    return ::read(fd, data, size);
}
int SyncFile(int fd) {
    return ::fsync(fd);
}
int CloseFile(int fd) {
    return ::close(fd);
}
#endif

constexpr fs::perms kAnyWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

}  // namespace

FileCause CauseOfErrorNumber(int errorNumber) {
    switch (errorNumber) {
        case EROFS:
            return FileCause::WriteProtected;
        case ENOSPC:
#if defined(EDQUOT)
        // A used-up quota stops the user just as a full medium does.
        case EDQUOT:
#endif
            return FileCause::Full;
        case EACCES:
        case EPERM:
            return FileCause::NoRights;
        case ENOENT:
        case ENOTDIR:
            return FileCause::NotFound;
        default:
            return FileCause::Other;
    }
}

FileCause CauseOf(const std::error_code& code) {
#if defined(_WIN32)
    // The two number ranges overlap, so the category decides the table: 19 is ERROR_WRITE_PROTECT
    // as a Windows code but ENODEV as an errno.
    if (code.category() == std::system_category()) {
        if (auto cause = CauseOfWindowsError(static_cast<DWORD>(code.value()))) return *cause;
    }
#endif
    return CauseOfErrorNumber(code.default_error_condition().value());
}

FileHandle::~FileHandle() {
    Close();
}

Outcome<Done, std::error_code> FileHandle::CreateNew(const fs::path& path) {
    Close();
    fd_ = CreateNewFile(path);
    if (fd_ < 0) {
#if defined(_WIN32)
        if (GetLastError() == ERROR_WRITE_PROTECT) {
            return Failed{std::make_error_code(std::errc::read_only_file_system)};
        }
#endif
        // The generic category lets the caller compare with std::errc::file_exists, on which
        // DiskFileStore::WriteFile tries another name.
        return Failed{std::error_code(errno, std::generic_category())};
    }
    return {};
}

StepOutcome FileHandle::OpenForReading(const fs::path& path) {
    Close();
    std::error_code ec;
    if (fs::is_directory(path, ec)) return Failed{FaultOf(std::errc::is_a_directory)};
    fd_ = OpenExisting(path);
    if (fd_ < 0) return Failed{LastSystemFault()};
    return {};
}

StepOutcome FileHandle::SetPermissions(fs::perms permissions) {
#if defined(_WIN32)
    // Only the read-only flag stands for permissions here, and the file being replaced
    // never has it (it would have been refused).
    (void)permissions;
#else
    const auto mode = static_cast<mode_t>(permissions & fs::perms::mask);
    struct stat now {};
    // The mask drops the file type bits that st_mode also holds. A file created as 0644 that
    // should be 0644 needs no fchmod; if fstat fails, fchmod is tried anyway.
    if (::fstat(fd_, &now) == 0 && (now.st_mode & 07777) == mode) return {};
    if (::fchmod(fd_, mode) != 0) {
        // A card formatted with FAT keeps no permission bits of its own.
        if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) return {};
        return Failed{LastSystemFault()};
    }
#endif
    return {};
}

StepOutcome FileHandle::Write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A call may take only part of the bytes: if 4096 of 10000 are written, the next call
        // starts at offset 4096 and asks for 5904.
        const long long n = WriteSome(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // Interrupted before anything was transferred, so done stays and the same call is
            // repeated.
            if (errno == EINTR) continue;
            return Failed{LastSystemFault()};
        }
        if (n == 0) return Failed{FaultOf(std::errc::no_space_on_device)};
        done += static_cast<std::size_t>(n);
    }
    return {};
}

Outcome<std::vector<std::uint8_t>, SystemFault> FileHandle::ReadAll() {
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    for (;;) {
        const long long n = ReadSome(fd_, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Bytes read before the failure are dropped with the local vector, so a caller gets
            // the whole file or a fault.
            return Failed{LastSystemFault()};
        }
        if (n == 0) return bytes;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

StepOutcome FileHandle::FlushToMedium() {
    if (SyncFile(fd_) != 0) return Failed{LastSystemFault()};
    return {};
}

StepOutcome FileHandle::Close() {
    if (fd_ < 0) return {};
    const int result = CloseFile(fd_);
    // Reset before the result is looked at, so that a failed close is not repeated on a number the
    // system may have reused.
    fd_ = -1;
    if (result != 0) return Failed{LastSystemFault()};
    return {};
}

StepOutcome RenameReplacing(const fs::path& from, const fs::path& to) {
#if defined(_WIN32)
    // MOVEFILE_COPY_ALLOWED is left out, so a move to another volume fails instead of becoming a
    // copy.
    if (!MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return Failed{WindowsFault(GetLastError())};
    }
#else
    if (::rename(from.c_str(), to.c_str()) != 0) return Failed{LastSystemFault()};
#endif
    return {};
}

StepOutcome FlushFolder(const fs::path& folder) {
#if defined(_WIN32)
    (void)folder;
#else
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed{LastSystemFault()};
    const int synced = ::fsync(fd);
    // Some file systems cannot flush a folder and say so; the rename is then as durable
    // as they make it.
    const bool unsupported = synced != 0 && (errno == EINVAL || errno == ENOTSUP);
    // Taken before the descriptor is closed, as close may overwrite errno.
    const std::optional<SystemFault> fault =
        synced != 0 && !unsupported ? std::optional(LastSystemFault()) : std::nullopt;
    ::close(fd);
    if (fault) return Failed{*fault};
    return {};
#endif
    return {};
}

StepOutcome RemoveFileEntry(const fs::path& path) {
#if defined(_WIN32)
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // Windows does not delete a file marked read-only. Only that bit is cleared; if clearing
    // fails, the removal below reports the reason.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        SetFileAttributesW(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
    }
#endif
    std::error_code ec;
    // A path where nothing stands is no error for fs::remove, so removing a missing file succeeds.
    fs::remove(path, ec);
    if (ec) return Failed{SystemFault{ec.message(), CauseOf(ec)}};
    return {};
}

StepOutcome MayReplace(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return {};  // nothing to replace
    if (fs::is_directory(status)) return Failed{FaultOf(std::errc::is_a_directory)};
    if (!fs::is_regular_file(status)) return {};  // a link is replaced, not followed
    // Mode 0444 is refused here even for root, whom the access check below would let through.
    if ((status.permissions() & kAnyWrite) == fs::perms::none) {
        return Failed{FaultOf(std::errc::permission_denied)};
    }
#if !defined(_WIN32)
    // The owner, the group and the medium decide what this user may write.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return Failed{LastSystemFault()};
#endif
    return {};
}

}  // namespace quorvel
