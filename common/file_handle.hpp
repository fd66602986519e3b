#pragma once
// A raw file descriptor with the one thing the standard streams cannot do: flush the
// written bytes through to the medium before the file is renamed into place.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvel {

class FileHandle {
  public:
    FileHandle() = default;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    // Each returns the system's reason on failure.
    std::optional<std::string> CreateForWriting(const std::filesystem::path& path);
    std::optional<std::string> OpenForReading(const std::filesystem::path& path);
    std::optional<std::string> Write(std::span<const std::uint8_t> bytes);
    std::optional<std::string> ReadAll(std::vector<std::uint8_t>& bytes);
    std::optional<std::string> FlushToMedium();
    std::optional<std::string> Close();

  private:
    int fd_ = -1;
};

}  // namespace quorvel
