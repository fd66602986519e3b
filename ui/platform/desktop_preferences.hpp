#pragma once
// The desktop program's preference store. On Windows the current user's registry key over
// the local machine's (which a user without administrator rights cannot write), each at the
// program's key with the old App Paths key below it (the user's old values are carried over
// once); elsewhere one INI file.

#include "common/services/preference_store.hpp"

#if defined(_WIN32)
#include "app/moved_preferences.hpp"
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
    // The rules are MovedPreferences and UserFirstPreferences (tests/app); the keys are
    // tested in a Wine prefix.
    RegistryPreferenceStore user_{RegistryRoot::CurrentUser};
    RegistryPreferenceStore oldUser_{RegistryRoot::CurrentUser, RegistryKey::AppPaths};
    RegistryPreferenceStore machine_{RegistryRoot::LocalMachine};
    RegistryPreferenceStore oldMachine_{RegistryRoot::LocalMachine, RegistryKey::AppPaths};
    MovedPreferences moved_{user_, oldUser_, machine_, oldMachine_};
#else
    QtPreferenceStore own_;
#endif
};

}  // namespace quorvel
