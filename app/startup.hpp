#pragma once
// Start-up: works out the interface language from the system and the stored preferences,
// restores the model, the TV mode and the last profile, and stores the defaults where a first
// run needs them.

#include "run/app_state.hpp"

namespace quorvel {

class PreferenceStore;
class SystemLanguage;

// Never fails: a key that cannot be opened or created, or a value that cannot be read or
// written, leaves the defaults in force for this run.
AppState StartUp(PreferenceStore& store, const SystemLanguage& system);

}  // namespace quorvel
