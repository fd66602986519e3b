/*
 * Reads and writes one file through the system's descriptor calls, with the differences between
 * Windows and POSIX kept in small wrappers of the same signatures. Each operation returns nothing
 * on success and a reason as text on failure. The open descriptor lives in fd_, negative while no
 * file is open, so Write, ReadAll and FlushToMedium need a successful open first.
 */
#include "common/file_handle.hpp"

#include <fcntl.h>
#include <cerrno>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace quorvel {

namespace {

// Must run straight after the failing call, as a library call in between may change errno.
std::string SystemReason() {
    return std::strerror(errno);
}

#if defined(_WIN32)
int OpenFile(const std::filesystem::path& path, int flags) {
    return _wopen(path.c_str(), flags | _O_BINARY, _S_IREAD | _S_IWRITE);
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
constexpr int kCreateFlags = _O_WRONLY | _O_CREAT | _O_TRUNC;
constexpr int kReadFlags = _O_RDONLY;
#else
int OpenFile(const std::filesystem::path& path, int flags) {
    return ::open(path.c_str(), flags | O_CLOEXEC, 0666);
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
// O_TRUNC empties an existing file as it is opened, so its old bytes are gone even if a later
// write fails.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_TRUNC;
constexpr int kReadFlags = O_RDONLY;
#endif

}  // namespace

FileHandle::~FileHandle() {
    Close();
}

std::optional<std::string> FileHandle::CreateForWriting(const std::filesystem::path& path) {
    Close();
    fd_ = OpenFile(path, kCreateFlags);
    if (fd_ < 0) return SystemReason();
    return std::nullopt;
}

std::optional<std::string> FileHandle::OpenForReading(const std::filesystem::path& path) {
    Close();
    std::error_code ec;
    // POSIX opens a folder for reading and fails only at the read, so a folder is turned away
    // here. If the check itself fails it yields false, and the open below gives the reason.
    if (std::filesystem::is_directory(path, ec)) return std::string("Is a directory");
    fd_ = OpenFile(path, kReadFlags);
    if (fd_ < 0) return SystemReason();
    return std::nullopt;
}

std::optional<std::string> FileHandle::Write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long long n = WriteSome(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemReason();
        }
        // Zero for a non-empty request would repeat forever, so it ends the loop as a full medium.
        if (n == 0) return std::string("No space left on device");
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

std::optional<std::string> FileHandle::ReadAll(std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    std::uint8_t buffer[4096];
    for (;;) {
        const long long n = ReadSome(fd_, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemReason();
        }
        if (n == 0) return std::nullopt;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

std::optional<std::string> FileHandle::FlushToMedium() {
    if (SyncFile(fd_) != 0) return SystemReason();
    return std::nullopt;
}

std::optional<std::string> FileHandle::Close() {
    if (fd_ < 0) return std::nullopt;
    const int result = CloseFile(fd_);
    // Cleared even when closing failed: the system may give the number to another file, which a
    // second close from the destructor would hit.
    fd_ = -1;
    if (result != 0) return SystemReason();
    return std::nullopt;
}

}  // namespace quorvel
