/*
 * Layers two preference stores: a read asks the user's first and the machine's second, while
 * writes and key creation reach only the user's. The fallback is decided for each value, so one
 * run can mix values from both.
 */
#include "app/user_first_preferences.hpp"

#include "app/stored_preferences.hpp"

namespace quorvel {

bool UserFirstPreferences::MachineHoldsPreferences() {
    for (const std::string_view name : {kLanguagePreference, kModelPreference, kTvModePreference}) {
        // An unreadable value counts as held too, so its presence alone makes OpenKey create the
        // user's key.
        if (machine_.ReadNumber(name).state != ValueState::Missing) return true;
    }
    return machine_.ReadText(kCompanyPreference).state != ValueState::Missing;
}

bool UserFirstPreferences::OpenKey() {
    if (user_.OpenKey()) return true;
    // With no machine values this returns false, which lets StartUp take its first-run branch and
    // store the default language.
    return MachineHoldsPreferences() && user_.CreateKey();
}

bool UserFirstPreferences::CreateKey() {
    return user_.CreateKey();
}

StoredNumber UserFirstPreferences::ReadNumber(std::string_view name) {
    const StoredNumber own = user_.ReadNumber(name);
    // Only a missing value falls through; an unreadable one is returned as it is and hides the
    // machine's.
    return own.state == ValueState::Missing ? machine_.ReadNumber(name) : own;
}

bool UserFirstPreferences::WriteNumber(std::string_view name, std::uint32_t value) {
    return user_.WriteNumber(name, value);
}

StoredText UserFirstPreferences::ReadText(std::string_view name) {
    StoredText own = user_.ReadText(name);
    return own.state == ValueState::Missing ? machine_.ReadText(name) : own;
}

bool UserFirstPreferences::WriteText(std::string_view name, std::u16string_view value) {
    return user_.WriteText(name, value);
}

std::optional<std::u16string> UserFirstPreferences::ReadConfigurationValue(
    std::string_view name) const {
    if (auto own = user_.ReadConfigurationValue(name)) return own;
    return machine_.ReadConfigurationValue(name);
}

std::u16string UserFirstPreferences::Location() const {
    return user_.Location() + u", or else " + machine_.Location();
}

}  // namespace quorvel
