#pragma once
// Finding and reading the files of a card. Only regular files of a sensible size are read,
// so that a device or a huge file named on the command line cannot stall the program.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/file_inspection.hpp"

namespace quorvel::cli {

// Far more than any camera file or settings file needs.
inline constexpr std::uintmax_t kReadLimit = 1 << 20;

struct FileBytes {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;  // "No such file or directory", "not a regular file" ...
};

FileBytes ReadSmallFile(const std::filesystem::path& path);

struct CardFile {
    FileKind kind;
    std::filesystem::path path;
};

struct FolderListing {
    bool ok = false;
    std::vector<CardFile> files;  // menu.dat, setup.dat, smtp.dat as far as present
    std::string error;
};

// The camera files of a folder, whatever the case of their names.
FolderListing FindCardFiles(const std::filesystem::path& folder);

// The kind a file stands for by its name; a file named otherwise is a menu.dat when it holds
// one record. Nothing when neither tells.
std::optional<FileKind> GuessKind(const std::filesystem::path& path, std::size_t length);

// The path as the terminal shows it.
std::string PathText(const std::filesystem::path& path);
// A path from UTF-8 text (arguments, settings files). Building it from a std::string directly
// would read the ANSI code page on Windows, which cannot hold every folder name.
std::filesystem::path PathFromUtf8(std::string_view text);

}  // namespace quorvel::cli
