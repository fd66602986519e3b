/*
 * Writes a profile through the file store, first narrowing the target to its owner when asked,
 * except on Windows.
 */
#include "profile/profile_file.hpp"

#include <filesystem>
#include <fstream>

namespace quorvel {

namespace {

namespace fs = std::filesystem;

#if !defined(_WIN32)
constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// True when an empty file was made here (to be removed again if the write fails).
bool NarrowToOwner(const fs::path& target) {
    std::error_code ec;
    // symlink_status does not follow a link, so one whose target is gone counts as existing and is
    // not removed later.
    const bool existed = fs::exists(fs::symlink_status(target, ec));
    if (!existed) std::ofstream(target, std::ios::binary).close();
    fs::permissions(target, kOwnerOnly, fs::perm_options::replace, ec);
    return !existed;
}
#endif

}  // namespace

FileOutcome WriteProfileFile(FileStore& files, const std::u16string& path, std::string_view text,
                             bool ownerOnly) {
    const fs::path target(path);
    bool made = false;
#if !defined(_WIN32)
    if (ownerOnly) made = NarrowToOwner(target);
#else
    (void)ownerOnly;
#endif
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const FileOutcome written = files.WriteFile(path, {bytes, text.size()});
    // Only the empty file made here is removed; a profile that stood there before is left alone.
    if (!written && made) {
        std::error_code ignored;
        fs::remove(target, ignored);
    }
    return written;
}

}  // namespace quorvel
