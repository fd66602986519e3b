#include "app/startup.hpp"

#include <utility>

#include "app/stored_preferences.hpp"
#include "common/services/preference_store.hpp"
#include "common/services/system_language.hpp"

namespace quorvel {

namespace {

// A number that is stored as its default when it is missing; an unreadable value is left
// alone and the default used.
std::uint32_t ReadOrStoreDefault(PreferenceStore& store, bool keyOpen, std::string_view name,
                                 std::uint32_t fallback) {
    if (!keyOpen) return fallback;
    const StoredNumber stored = store.ReadNumber(name);
    if (stored.state == ValueState::Missing) store.WriteNumber(name, fallback);
    return stored.state == ValueState::Present ? stored.value : fallback;
}

}  // namespace

AppState StartUp(PreferenceStore& store, const SystemLanguage& system) {
    const std::uint16_t systemLanguage = system.DefaultLanguageId();
    AppState state(systemLanguage == kChinesePrcLanguageId);
    const auto defaultLanguage =
        static_cast<std::uint32_t>(LanguageNumber(DefaultLanguageFor(systemLanguage)));

    // Only a key that did not exist gets the default language; a missing or unreadable
    // value in an existing key is not repaired.
    std::uint32_t language = defaultLanguage;
    bool keyOpen = store.OpenKey();
    if (keyOpen) {
        const StoredNumber stored = store.ReadNumber(kLanguagePreference);
        if (stored.state == ValueState::Present) language = stored.value;
    } else if (store.CreateKey()) {
        keyOpen = true;
        store.WriteNumber(kLanguagePreference, defaultLanguage);
    }
    state.RestoreLanguage(language);

    state.RestoreModel(ReadOrStoreDefault(store, keyOpen, kModelPreference, kDefaultModel));
    state.SetTvMode(ReadOrStoreDefault(store, keyOpen, kTvModePreference, kDefaultTvMode));

    if (keyOpen && store.ReadText(kCompanyPreference).state == ValueState::Missing) {
        store.WriteText(kCompanyPreference, kCompanyName);
    }
    // Where the last run's profile dialogs ended; nothing is stored until a profile is chosen.
    if (keyOpen) {
        StoredText lastProfile = store.ReadText(kLastProfilePreference);
        if (lastProfile.state == ValueState::Present) {
            state.RememberLastProfile(std::move(lastProfile.value));
        }
    }
    return state;
}

}  // namespace quorvel
