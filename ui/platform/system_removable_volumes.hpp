#pragma once
// The listing of removable volumes for the system the program runs on.

#include <memory>

#include "common/services/removable_volumes.hpp"

namespace quorvel {

std::unique_ptr<RemovableVolumes> SystemRemovableVolumes();

}  // namespace quorvel
