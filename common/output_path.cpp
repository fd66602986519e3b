/*
 * Joins output paths, checks a typed folder and supplies the starting folder, working on the text
 * alone without touching the disk.
 */
#include "common/output_path.hpp"

#include <cstdlib>
#include <filesystem>

#include "common/messages.hpp"
#include "common/utf.hpp"

namespace quorvel {

std::u16string OutputPath(std::u16string_view folder, std::u16string_view fileName) {
    std::u16string path(folder);
    path.push_back(kPathSeparator);
    path.append(fileName);
    return path;
}

std::optional<std::u16string> TypedFolderRefusal(std::u16string_view folder, bool chinese) {
    // An empty path is not absolute either, so this test comes first to give it its own message.
    if (folder.empty()) return std::u16string(MessageText(Message::OutputFolderMissing, chinese));
    // On Windows an absolute path needs drive and root: "C:\out" passes, "\out" and "C:out" are
    // refused.
    if (!std::filesystem::path(folder).is_absolute()) return RelativeFolderMessage(folder, chinese);
    return std::nullopt;
}

std::u16string DefaultOutputFolder() {
#if defined(_WIN32)
    return u"C:\\";
#else
    const char* home = std::getenv("HOME");
    // An empty HOME is treated like an unset one.
    if (home != nullptr && *home != '\0') return FromUtf8(home);
    return u"/";
#endif
}

}  // namespace quorvel
