#include "common/files/output_path.hpp"

#include "common/messages.hpp"

namespace quorvel {

std::u16string OutputPath(std::u16string_view folder, std::u16string_view fileName) {
    std::u16string path(folder);
    path.push_back(kPathSeparator);
    path.append(fileName);
    return path;
}

namespace {

#if defined(_WIN32)
bool IsSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}
bool IsDriveLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
#endif

}  // namespace

bool IsFullPath(std::u16string_view folder) {
    if (folder.empty()) return false;
#if defined(_WIN32)
    // "E:\camera", or a share "\\server\card". "E:camera" and "\camera" depend on the
    // drive's current folder or the current drive. Written out because the MinGW library
    // does not take a share for a full path.
    if (folder.size() >= 3 && IsDriveLetter(folder[0]) && folder[1] == u':' &&
        IsSeparator(folder[2])) {
        return true;
    }
    return folder.size() >= 3 && IsSeparator(folder[0]) && IsSeparator(folder[1]) &&
           !IsSeparator(folder[2]);
#else
    return folder.front() == u'/';
#endif
}

Outcome<Done, std::u16string> CheckTypedFolder(std::u16string_view folder, Language language) {
    if (folder.empty()) {
        return Failed{std::u16string(MessageText(Message::OutputFolderMissing, language))};
    }
    if (!IsFullPath(folder)) return Failed{RelativeFolderMessage(folder, language)};
    return {};
}

}  // namespace quorvel
