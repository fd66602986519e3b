/*
 * The platform picks the member at compile time.
 */
#include "ui/platform/desktop_preferences.hpp"

namespace quorvel {

PreferenceStore& DesktopPreferences::store() {
#if defined(_WIN32)
    return moved_;
#else
    return own_;
#endif
}

}  // namespace quorvel
