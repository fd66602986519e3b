#pragma once
// The command line's side of the files of a card; finding and reading them is the core's
// (inspection/card_files).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inspection/card_files.hpp"
#include "inspection/file_inspection.hpp"

namespace quorvel::cli {

// The kind a file stands for by its name; a file named otherwise is a menu.dat when it holds
// one record. Nothing when neither tells.
std::optional<FileKind> GuessKind(const std::filesystem::path& path, std::size_t length);

// The path as the terminal shows it.
std::string PathText(const std::filesystem::path& path);
// A path from UTF-8 text (arguments, profiles). Building it from a std::string directly
// would read the ANSI code page on Windows, which cannot hold every folder name.
std::filesystem::path PathFromUtf8(std::string_view text);

}  // namespace quorvel::cli
