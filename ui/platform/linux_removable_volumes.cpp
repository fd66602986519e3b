/*
 * Lists volumes by joining the kernel's mount table with the disk folders of sysfs and the label
 * links of udev. Mounted() takes the mounts one by one, finds the disk that holds the device,
 * keeps the mount if that disk is removable or the mount point lies in a media folder of the user,
 * and then fills in label, file system and size. Files are opened below systemRoot_, while mount
 * points are compared and shown as the system writes them.
 */
#include "ui/platform/linux_removable_volumes.hpp"

#if defined(__linux__)

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/utf.hpp"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

struct Mount {
    std::string root;        // the folder of the file system mounted; "/" for all of it
    std::string mountPoint;  // as the system names it
    std::string fileSystem;
    std::string source;  // "/dev/sdb1"
};

// mountinfo writes a blank, tab, line end and backslash in a path as \040, \011, \012, \134.
std::string Unescaped(const std::string& text) {
    // "/media/ann/MY\040CAM" becomes "/media/ann/MY CAM"; a backslash without three octal digits
    // behind it is kept as it stands.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size()) {
            const std::string digits = text.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// "36 35 8:17 / /media/ann/CAM1 rw,nosuid shared:1 - vfat /dev/sdb1 rw,uid=1000"
std::vector<Mount> ReadMountInfo(const fs::path& file) {
    std::vector<Mount> mounts;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        // The number of optional fields such as "shared:1" varies, so the dash is searched for
        // from behind the six fixed fields. In the example line it is words[7], which puts the
        // file system at words[8] and the source at words[9].
        std::size_t dash = 6;
        while (dash < words.size() && words[dash] != "-") ++dash;
        // words[dash + 2] is the last word read, so a line that ends before its source is skipped.
        if (words.size() < 6 || dash + 2 >= words.size()) continue;
        mounts.push_back({Unescaped(words[3]), Unescaped(words[4]), words[dash + 1],
                          Unescaped(words[dash + 2])});
    }
    return mounts;
}

// A file that cannot be read gives an empty string, so a disk without a "removable" file counts as
// not removable.
std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The disk of a block device: itself, or the disk whose folder holds it as a partition.
std::string DiskOf(const fs::path& sysBlock, const std::string& device) {
    std::error_code ec;
    if (fs::is_directory(sysBlock / device, ec)) return device;
    // The "removable" mark belongs to the disk, not to the partition: "sdb1" is found as the
    // folder sdb/sdb1 and gives "sdb".
    for (const fs::directory_entry& disk : fs::directory_iterator(sysBlock, ec)) {
        if (fs::is_directory(disk.path() / device, ec)) return disk.path().filename().string();
    }
    return {};
}

// The added slash keeps "/media/anna/CAM1" out of "/media/ann"; the folder itself does not count
// as being inside.
bool InFolder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() + 1 && path.starts_with(folder + "/");
}

// udev writes unusual characters of a label as \xNN.
std::string DecodedLabel(const std::string& name) {
    // "MY\x20CAM" becomes "MY CAM"; a backslash that does not start such a code is kept.
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size() &&
            std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
            out += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
            i += 3;
            continue;
        }
        out += name[i];
    }
    return out;
}

// Each link is named after the label and points to the device, often relatively ("../../sdb1"), so
// only the last part of its target is compared.
std::string LabelOf(const fs::path& byLabel, const std::string& device) {
    std::error_code ec;
    for (const fs::directory_entry& link : fs::directory_iterator(byLabel, ec)) {
        const fs::path target = fs::read_symlink(link.path(), ec);
        if (!ec && target.filename() == device) {
            return DecodedLabel(link.path().filename().string());
        }
    }
    return {};
}

// Names as people know them; the kernel's for the rest.
std::string FileSystemName(const std::string& type) {
    if (type == "vfat" || type == "msdos") return "FAT";
    if (type == "exfat") return "exFAT";
    if (type == "ntfs" || type == "ntfs3") return "NTFS";
    return type;
}

}  // namespace

LinuxRemovableVolumes::LinuxRemovableVolumes(fs::path systemRoot, std::string user)
    : systemRoot_(std::move(systemRoot)), user_(std::move(user)) {}

std::vector<RemovableVolume> LinuxRemovableVolumes::Mounted() const {
    const fs::path sysBlock = systemRoot_ / "sys/block";
    std::vector<RemovableVolume> volumes;
    std::vector<std::string> seen;
    for (const Mount& mount : ReadMountInfo(systemRoot_ / "proc/self/mountinfo")) {
        // A bind mount of a folder is no volume of its own.
        if (mount.root != "/" || !mount.source.starts_with("/dev/")) continue;
        const std::string device = fs::path(mount.source).filename().string();
        const std::string disk = DiskOf(sysBlock, device);
        const bool removable = !disk.empty() && FirstLine(sysBlock / disk / "removable") == "1";
        // This also lets in disks that do not report themselves as removable, as many USB hard
        // disks do. An empty user name switches it off.
        const bool inMediaFolder =
            !user_.empty() && (InFolder(mount.mountPoint, "/media/" + user_) ||
                               InFolder(mount.mountPoint, "/run/media/" + user_));
        if (!removable && !inMediaFolder) continue;
        // A device mounted at several places is listed once, at the first place that passed the
        // tests above; a mount that failed them is not remembered and hides nothing.
        if (std::find(seen.begin(), seen.end(), mount.source) != seen.end()) continue;
        seen.push_back(mount.source);

        RemovableVolume volume;
        // Appending an absolute path would replace systemRoot_, so the leading slash is taken off:
        // below "/tmp/t", "/media/ann/CAM1" becomes "/tmp/t/media/ann/CAM1".
        volume.root = systemRoot_ / fs::path(mount.mountPoint).relative_path();
        volume.place = FromUtf8(mount.mountPoint);
        std::string label = LabelOf(systemRoot_ / "dev/disk/by-label", device);
        if (label.empty()) label = fs::path(mount.mountPoint).filename().string();
        volume.label = FromUtf8(label);
        volume.fileSystem = FromUtf8(FileSystemName(mount.fileSystem));
        struct statvfs space {};
        if (::statvfs(volume.root.c_str(), &space) == 0) {
            // f_blocks counts units of f_frsize, not of f_bsize; the cast makes the product 64
            // bits wide where the fields are narrower.
            volume.size = static_cast<std::uint64_t>(space.f_blocks) * space.f_frsize;
        }
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

std::string CurrentUserName() {
    // The entry lies in storage that the C library reuses, so the name is copied into the result
    // at once. A user without an entry gives an empty name, and Mounted() then goes by the
    // removable mark alone.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_name) {
        return entry->pw_name;
    }
    return {};
}

}  // namespace quorvel

#endif
