/*
 * Reads and writes single preferences, opening the key anew in each call, so callers need no
 * earlier OpenKey; a key that does not exist is not created here.
 */
#include "app/stored_preferences.hpp"

#include "common/services/preference_store.hpp"
#include "run/app_state.hpp"

namespace quorvel {

std::uint32_t ReadStoredModel(PreferenceStore& store) {
    if (!store.OpenKey()) return kDefaultModel;
    const StoredNumber model = store.ReadNumber(kModelPreference);
    return model.state == ValueState::Present ? model.value : kDefaultModel;
}

void StorePreference(PreferenceStore& store, std::string_view name, std::uint32_t value) {
    if (store.OpenKey()) store.WriteNumber(name, value);
}

void RememberLastProfile(AppState& app, PreferenceStore& store, const std::u16string& path) {
    // An unchanged path also skips the write, so a store that failed earlier is not retried for
    // it.
    if (path == app.lastProfile()) return;
    app.RememberLastProfile(path);
    if (store.OpenKey()) store.WriteText(kLastProfilePreference, path);
}

}  // namespace quorvel
