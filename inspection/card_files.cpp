/*
 * Matches names in a folder against the known camera files and loads a file's bytes once its type
 * and size have been checked. FindCardFiles looks at names alone, so a folder called menu.dat is
 * listed too; ReadSmallFile is what turns it away when the path is read. Both hand back either the
 * result or a text with the reason.
 */
#include "inspection/card_files.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "camera/menu_record.hpp"
#include "common/files/file_name_case.hpp"
#include "mms/mms_file.hpp"
#include "smtp/smtp_file.hpp"

namespace quorvel {

namespace fs = std::filesystem;

std::u16string_view CardFileName(CardFileKind kind) {
    switch (kind) {
        case CardFileKind::Mms:
            return kMmsFileName;
        case CardFileKind::Smtp:
            return kSmtpFileName;
        case CardFileKind::Menu:
            break;
    }
    // Serves Menu, and also gives a value outside the enumerators a defined result.
    return kMenuFileName;
}

std::optional<CardFileKind> CardFileKindOf(std::u16string_view fileName) {
    for (CardFileKind kind : {CardFileKind::Menu, CardFileKind::Mms, CardFileKind::Smtp}) {
        if (SameFileNameIgnoringCase(fileName, CardFileName(kind))) return kind;
    }
    return std::nullopt;
}

Outcome<std::vector<std::uint8_t>, std::string> ReadSmallFile(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) return Failed{ec.message()};
    // The type is checked before the file is opened, because opening a pipe or device could block.
    if (!fs::is_regular_file(status)) {
        return Failed{fs::is_directory(status) ? "a folder, not a file" : "not a regular file"};
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return Failed{ec.message()};
    // Exactly 1048576 bytes still pass; 1048577 are refused before anything is loaded.
    if (size > kReadLimit) {
        return Failed{"too large for a camera file or profile (" + std::to_string(size) +
                      " bytes)"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failed{"cannot be opened for reading"};
    // Binary mode and stream buffer iterators keep every byte, CR LF and blanks included, so that
    // lengths and check values computed later hold.
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>{});
    if (in.bad()) return Failed{"read error"};
    return bytes;
}

Outcome<std::vector<CardFile>, std::string> FindCardFiles(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return Failed{ec ? ec.message() : std::string("not a folder")};
    }
    fs::directory_iterator entries(folder, ec);
    if (ec) return Failed{ec.message()};
    std::vector<CardFile> files;
    for (const fs::directory_entry& entry : entries) {
        const auto kind = CardFileKindOf(entry.path().filename().u16string());
        if (kind) files.push_back({*kind, entry.path()});
    }
    // Directory order is unspecified. Where names are case-sensitive, MENU.DAT and menu.dat can
    // both be present; the path then decides their order.
    std::sort(files.begin(), files.end(), [](const CardFile& a, const CardFile& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.path < b.path;
    });
    return files;
}

}  // namespace quorvel
