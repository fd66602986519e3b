#pragma once
// The stored preferences: their names, defaults and the small reads and writes that start-up,
// the main window and the profile dialogs share. Failures are silent: the defaults stay in force.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

class AppState;
class PreferenceStore;

inline constexpr std::string_view kLanguagePreference = "language";  // a number, 1..15
inline constexpr std::string_view kModelPreference = "model";        // a number, 1..17
inline constexpr std::string_view kTvModePreference = "TvMode";      // a number
inline constexpr std::string_view kCompanyPreference = "Company";    // a text
inline constexpr std::u16string_view kCompanyName = u"Quorvel Electronics Co., Ltd";
// A text: the full path of the profile last saved, opened or applied, where the next run's
// profile dialogs start.
inline constexpr std::string_view kLastProfilePreference = "lastProfile";

inline constexpr std::uint32_t kDefaultModel = 1;
inline constexpr std::uint32_t kDefaultTvMode = 0;

// The stored model as a main window reads it when it opens: nothing is stored, and a key
// that cannot be opened or a value that is missing or unreadable gives model 1.
std::uint32_t ReadStoredModel(PreferenceStore& store);

// Opens the key and writes one number; nothing happens when the key cannot be opened.
void StorePreference(PreferenceStore& store, std::string_view name, std::uint32_t value);

// The profile just saved, opened or applied becomes the run's last profile, and is stored when
// it is another one than before; nothing is stored when the key cannot be opened.
void RememberLastProfile(AppState& app, PreferenceStore& store, const std::u16string& path);

}  // namespace quorvel
