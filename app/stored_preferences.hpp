#pragma once
// The four stored preferences: their names, defaults and the small reads and writes that
// start-up and the main window share. Failures are silent: the defaults stay in force.

#include <cstdint>
#include <string_view>

namespace quorvel {

class PreferenceStore;

inline constexpr std::string_view kLanguagePreference = "language";  // a number, 1..15
inline constexpr std::string_view kModelPreference = "model";        // a number, 1..17
inline constexpr std::string_view kTvModePreference = "TvMode";      // a number
inline constexpr std::string_view kCompanyPreference = "Company";    // a text
inline constexpr std::u16string_view kCompanyName = u"Quorvel Electronics Co., Ltd";

inline constexpr std::uint32_t kDefaultModel = 1;
inline constexpr std::uint32_t kDefaultTvMode = 0;

// The stored model as a main window reads it when it opens: nothing is stored, and a key
// that cannot be opened or a value that is missing or unreadable gives model 1.
std::uint32_t ReadStoredModel(PreferenceStore& store);

// Opens the key and writes one number; nothing happens when the key cannot be opened.
void StorePreference(PreferenceStore& store, std::string_view name, std::uint32_t value);

}  // namespace quorvel
