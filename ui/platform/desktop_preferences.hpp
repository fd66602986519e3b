#pragma once
// The desktop program's preference store. On Windows the current user's registry key over
// the local machine's (where earlier installations kept the preferences, and which a user
// without administrator rights cannot write); elsewhere one INI file.

#include "common/services/preference_store.hpp"

#if defined(_WIN32)
#include "app/user_first_preferences.hpp"
#include "ui/platform/registry_preference_store.hpp"
#else
#include "ui/platform/qt_preference_store.hpp"
#endif

namespace quorvel {

class DesktopPreferences {
  public:
    PreferenceStore& store();

  private:
#if defined(_WIN32)
    // The rule is UserFirstPreferences (tests/app); the keys are tested in a Wine prefix.
    RegistryPreferenceStore user_{RegistryRoot::CurrentUser};
    RegistryPreferenceStore machine_{RegistryRoot::LocalMachine};
    UserFirstPreferences layered_{user_, machine_};
#else
    QtPreferenceStore own_;
#endif
};

}  // namespace quorvel
