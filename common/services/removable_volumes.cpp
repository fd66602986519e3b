/*
 * Shares one stateless NoRemovableVolumes, built on first use, by reference.
 */
#include "common/services/removable_volumes.hpp"

namespace quorvel {

const RemovableVolumes& NoVolumesListed() {
    static const NoRemovableVolumes none;
    return none;
}

}  // namespace quorvel
