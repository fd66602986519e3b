#pragma once
// The volumes of macOS mounted in /Volumes other than the start-up disk.

#include "common/services/removable_volumes.hpp"

#if defined(__APPLE__)

namespace quorvel {

class MacRemovableVolumes final : public RemovableVolumes {
  public:
    std::vector<RemovableVolume> Mounted() const override;
};

}  // namespace quorvel

#endif  // __APPLE__
