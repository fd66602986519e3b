#include "app/stored_preferences.hpp"

#include "common/services/preference_store.hpp"

namespace quorvel {

std::uint32_t ReadStoredModel(PreferenceStore& store) {
    if (!store.OpenKey()) return kDefaultModel;
    const StoredNumber model = store.ReadNumber(kModelPreference);
    return model.state == ValueState::Present ? model.value : kDefaultModel;
}

void StorePreference(PreferenceStore& store, std::string_view name, std::uint32_t value) {
    if (store.OpenKey()) store.WriteNumber(name, value);
}

}  // namespace quorvel
