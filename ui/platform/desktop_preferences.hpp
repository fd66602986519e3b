#pragma once
// The desktop program's preference store. On Windows the current user's registry key over
// the local machine's (where earlier installations kept the preferences, and which a user
// without administrator rights cannot write); elsewhere one INI file.

#include "common/preference_store.hpp"
#include "ui/platform/qt_preference_store.hpp"

#if defined(Q_OS_WIN)
#include "app/user_first_preferences.hpp"
#endif

namespace quorvel {

class DesktopPreferences {
  public:
    PreferenceStore& store();

  private:
#if defined(Q_OS_WIN)
    // Not compiled on the build machines (no Qt for Windows there); the rule itself is
    // UserFirstPreferences, tested on Linux.
    QtPreferenceStore user_{RegistryRoot::CurrentUser};
    QtPreferenceStore machine_{RegistryRoot::LocalMachine};
    UserFirstPreferences layered_{user_, machine_};
#else
    QtPreferenceStore own_;
#endif
};

}  // namespace quorvel
