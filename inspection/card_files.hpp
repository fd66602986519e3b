#pragma once
// The camera files in the root of a card, found whatever the case of their names (cameras
// write "MENU.DAT"). Only regular files of a sensible size are read, so that a device or a
// huge file cannot stall the program.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/outcome.hpp"

namespace quorvel {

enum class CardFileKind { Menu, Mms, Smtp };

std::u16string_view CardFileName(CardFileKind kind);  // "menu.dat", "setup.dat", "smtp.dat"
// The kind a file name stands for, ignoring ASCII case.
std::optional<CardFileKind> CardFileKindOf(std::u16string_view fileName);

// Far more than any camera file or profile needs.
inline constexpr std::uintmax_t kReadLimit = 1 << 20;

// The file's bytes, or why not: "No such file or directory", "not a regular file" ...
Outcome<std::vector<std::uint8_t>, std::string> ReadSmallFile(const std::filesystem::path& path);

struct CardFile {
    CardFileKind kind;
    std::filesystem::path path;
};

// The camera files of a folder (menu.dat, setup.dat, smtp.dat as far as present), in kind
// order, or why the folder cannot be listed.
Outcome<std::vector<CardFile>, std::string> FindCardFiles(const std::filesystem::path& folder);

}  // namespace quorvel
