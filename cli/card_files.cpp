#include "cli/card_files.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "common/record.hpp"

namespace quorvel::cli {

namespace fs = std::filesystem;

FileBytes ReadSmallFile(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) return {false, {}, ec.message()};
    if (!fs::is_regular_file(status)) {
        return {
            false, {}, fs::is_directory(status) ? "a folder, not a file" : "not a regular file"};
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return {false, {}, ec.message()};
    if (size > kReadLimit) {
        return {false,
                {},
                "too large for a camera or settings file (" + std::to_string(size) + " bytes)"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, {}, "cannot be opened for reading"};
    FileBytes file{true};
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return {false, {}, "read error"};
    return file;
}

FolderListing FindCardFiles(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return {false, {}, ec ? ec.message() : std::string("not a folder")};
    }
    FolderListing listing{true};
    fs::directory_iterator entries(folder, ec);
    if (ec) return {false, {}, ec.message()};
    for (const fs::directory_entry& entry : entries) {
        const auto kind = KindOfName(entry.path().filename().u16string());
        if (kind) listing.files.push_back({*kind, entry.path()});
    }
    std::sort(listing.files.begin(), listing.files.end(), [](const CardFile& a, const CardFile& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.path < b.path;
    });
    return listing;
}

std::optional<FileKind> GuessKind(const fs::path& path, std::size_t length) {
    if (const auto kind = KindOfName(path.filename().u16string())) return kind;
    if (length == kRecordSize) return FileKind::Menu;
    return std::nullopt;
}

std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path PathFromUtf8(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

}  // namespace quorvel::cli
