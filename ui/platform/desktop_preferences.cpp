#include "ui/platform/desktop_preferences.hpp"

namespace quorvel {

PreferenceStore& DesktopPreferences::store() {
#if defined(Q_OS_WIN)
    return layered_;
#else
    return own_;
#endif
}

}  // namespace quorvel
