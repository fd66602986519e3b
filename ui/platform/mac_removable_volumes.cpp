/*
 * Goes through the entries of /Volumes and keeps the local file systems whose device is not that
 * of "/". An entry that cannot be queried is left out; if "/" itself cannot be, there is nothing
 * to compare with and the list is empty.
 */
#include "ui/platform/mac_removable_volumes.hpp"

#if defined(__APPLE__)

#include <sys/mount.h>
#include <sys/param.h>
#include <sys/stat.h>

#include "common/utf.hpp"

namespace quorvel {

namespace fs = std::filesystem;

std::vector<RemovableVolume> MacRemovableVolumes::Mounted() const {
    std::vector<RemovableVolume> volumes;
    struct stat startDisk {};
    if (::stat("/", &startDisk) != 0) return volumes;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator("/Volumes", ec)) {
        // The start-up disk appears in /Volumes as a link to "/".
        if (entry.is_symlink(ec)) continue;
        const std::string path = entry.path().string();
        struct stat folder {};
        struct statfs space {};
        // The same device number means that the folder lies on the file system of "/" and is no
        // other volume.
        if (::stat(path.c_str(), &folder) != 0 || folder.st_dev == startDisk.st_dev) continue;
        // Network shares lack MNT_LOCAL and are left out here.
        if (::statfs(path.c_str(), &space) != 0 || (space.f_flags & MNT_LOCAL) == 0) continue;
        RemovableVolume volume;
        volume.root = entry.path();
        volume.place = FromUtf8(path);
        volume.label = FromUtf8(entry.path().filename().string());
        volume.size = static_cast<std::uint64_t>(space.f_blocks) * space.f_bsize;
        volume.fileSystem = FromUtf8(space.f_fstypename);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

}  // namespace quorvel

#endif  // __APPLE__
