/*
 * Picks the listing of removable volumes at compile time and gives the caller a new object to own.
 */
#include "ui/platform/system_removable_volumes.hpp"

#if defined(_WIN32)
#include "ui/platform/windows_removable_volumes.hpp"
#elif defined(__linux__)
#include "ui/platform/linux_removable_volumes.hpp"
#elif defined(__APPLE__)
#include "ui/platform/mac_removable_volumes.hpp"
#endif

namespace quorvel {

std::unique_ptr<RemovableVolumes> SystemRemovableVolumes() {
#if defined(_WIN32)
    return std::make_unique<WindowsRemovableVolumes>();
#elif defined(__linux__)
    return std::make_unique<LinuxRemovableVolumes>("/", CurrentUserName());
#elif defined(__APPLE__)
    return std::make_unique<MacRemovableVolumes>();
#else
    // Other systems get an object too, so callers need no null check.
    return std::make_unique<NoRemovableVolumes>();
#endif
}

}  // namespace quorvel
