#pragma once
// The removable volumes of a Linux system: the mounts of /proc/self/mountinfo whose block
// device is removable (/sys/block/<disk>/removable) or that are mounted in the user's media
// folders (/media/<user>, /run/media/<user>). Everything is read below a root folder, so that
// a test can give it the system's tables as files.

#include <filesystem>
#include <string>

#include "common/services/removable_volumes.hpp"

#if defined(__linux__)

namespace quorvel {

class LinuxRemovableVolumes final : public RemovableVolumes {
  public:
    // user: the name whose media folders count; the system root is "/".
    LinuxRemovableVolumes(std::filesystem::path systemRoot, std::string user);

    std::vector<RemovableVolume> Mounted() const override;

  private:
    std::filesystem::path systemRoot_;
    std::string user_;
};

// The name of the user running the program, for its media folders.
std::string CurrentUserName();

}  // namespace quorvel

#endif  // __linux__
