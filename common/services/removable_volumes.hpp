#pragma once
// The mounted removable volumes (memory cards, USB sticks): what the desktop layer finds on
// the system. Which camera files a volume holds is judged in the core (app/card_contents).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvel {

struct RemovableVolume {
    std::filesystem::path root;  // the folder to read: a mount point or "E:\"
    std::u16string place;        // as the system names it: "/media/ann/CAM1", "E:"
    std::u16string label;        // the volume's label; empty when it has none
    std::uint64_t size = 0;      // bytes; 0 when not known
    std::u16string fileSystem;   // "FAT", "FAT32", "exFAT" ...; empty when not known

    friend bool operator==(const RemovableVolume&, const RemovableVolume&) = default;
};

class RemovableVolumes {
  public:
    virtual ~RemovableVolumes() = default;
    // The volumes mounted now, in the system's order. Looks afresh at every call.
    virtual std::vector<RemovableVolume> Mounted() const = 0;
};

// Where no volume can be listed (the command line, a system without a listing).
class NoRemovableVolumes final : public RemovableVolumes {
  public:
    std::vector<RemovableVolume> Mounted() const override { return {}; }
};

}  // namespace quorvel
