/*
 * Asks Windows for its drives afresh on each call and returns those that are removable and answer
 * a volume query, in letter order. Nothing is kept between calls. A guard silences the thread's
 * disk prompts until the list is built, and names pass through one conversion to UTF-16.
 */
#include "ui/platform/windows_removable_volumes.hpp"

#if defined(_WIN32)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace quorvel {

namespace {

std::u16string FromWide(const wchar_t* text) {
    std::u16string out;
    // wchar_t is 16 bits wide on Windows, so the cast keeps each code unit, surrogate pairs
    // included.
    for (; *text != L'\0'; ++text) out += static_cast<char16_t>(*text);
    return out;
}

// An empty card reader would otherwise ask the user to insert a disk.
class QuietDriveErrors {
  public:
    QuietDriveErrors() { SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous_); }
    ~QuietDriveErrors() { SetThreadErrorMode(previous_, nullptr); }
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

  private:
    DWORD previous_ = 0;
};

}  // namespace

std::vector<RemovableVolume> WindowsRemovableVolumes::Mounted() const {
    const QuietDriveErrors quiet;
    std::vector<RemovableVolume> volumes;
    const DWORD drives = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        // Bit 0 stands for A, so bit 4 (value 16) stands for E.
        if ((drives & (DWORD{1} << letter)) == 0) continue;
        // The volume query needs the trailing backslash.
        const wchar_t root[] = {static_cast<wchar_t>(L'A' + letter), L':', L'\\', L'\0'};
        if (GetDriveTypeW(root) != DRIVE_REMOVABLE) continue;
        wchar_t label[MAX_PATH + 1] = {};
        wchar_t fileSystem[MAX_PATH + 1] = {};
        if (!GetVolumeInformationW(root, label, MAX_PATH + 1, nullptr, nullptr, nullptr, fileSystem,
                                   MAX_PATH + 1)) {
            continue;  // no medium
        }
        RemovableVolume volume;
        volume.root = std::filesystem::path(root);
        volume.place = FromWide(root).substr(0, 2);  // "E:"
        volume.label = FromWide(label);
        volume.fileSystem = FromWide(fileSystem);
        ULARGE_INTEGER total{};
        // A failed query still lists the volume, with its size left at the default.
        if (GetDiskFreeSpaceExW(root, nullptr, &total, nullptr)) volume.size = total.QuadPart;
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

}  // namespace quorvel

#endif  // _WIN32
