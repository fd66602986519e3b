#pragma once
// The removable drives of Windows: the drive letters whose type is DRIVE_REMOVABLE and that
// hold a medium (a card reader without a card holds none).

#include "common/services/removable_volumes.hpp"

#if defined(_WIN32)

namespace quorvel {

class WindowsRemovableVolumes final : public RemovableVolumes {
  public:
    std::vector<RemovableVolume> Mounted() const override;
};

}  // namespace quorvel

#endif  // _WIN32
