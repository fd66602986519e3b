#pragma once
// The country list of the messaging editors. A country is identified by its slot 0..42
// everywhere (carrier presets, the country byte of setup.dat); only the names depend on the
// interface language.

#include <string_view>
#include <vector>

#include "common/language.hpp"

namespace quorvel {

inline constexpr int kMmsCountryCount = 43;   // slots 0..42, list position = slot
inline constexpr int kSmtpCountryCount = 42;  // the same without Cayman Islands (slot 41)

inline constexpr int kCaymanIslandsSlot = 41;

enum class CountryListKind { Mms, Smtp };

// The names in list order in an interface language.
std::vector<std::u16string_view> CountryNames(Language language, CountryListKind kind);

// The country slot shown at a position of the SMTP list: 0..40 map to themselves, 41 is
// Israel (slot 42). Returns -1 for a position outside 0..41.
int SmtpPositionToSlot(int position);

}  // namespace quorvel
