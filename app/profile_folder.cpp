#include "app/profile_folder.hpp"

#include <filesystem>
#include <system_error>

#include "common/files/output_path.hpp"

namespace quorvel {

namespace {

namespace fs = std::filesystem;

// Whether the dialogs can start at the last profile: a full path (a stored value may be
// anything) in a folder that is still there (not on a card pulled out, not deleted).
bool FolderStillThere(const std::u16string& lastProfile) {
    if (!IsFullPath(lastProfile)) return false;
    const fs::path path(lastProfile);
    std::error_code ec;
    return path.has_filename() && fs::is_directory(path.parent_path(), ec);
}

}  // namespace

std::u16string ProfileFolder(const std::u16string& lastProfile, const UserFolders& folders) {
    if (!FolderStillThere(lastProfile)) return folders.documents;
    return fs::path(lastProfile).parent_path().u16string();
}

std::u16string SuggestedProfile(const std::u16string& lastProfile, const UserFolders& folders,
                                std::u16string_view fileName) {
    const std::u16string_view stem = fileName.substr(0, fileName.find(u'.'));
    fs::path suggested(ProfileFolder(lastProfile, folders));
    suggested /= std::u16string(stem) + u".toml";
    return suggested.u16string();
}

std::u16string ProfileToOpen(const std::u16string& lastProfile, const UserFolders& folders) {
    return FolderStillThere(lastProfile) ? lastProfile : folders.documents;
}

}  // namespace quorvel
