#pragma once
// What the MMS and SMTP settings share in kind: the mode that decides where the connection
// settings come from, and the daily picture limit.

#include <cstdint>

namespace quorvel {

// Auto: the carrier preset of the chosen country and operator; Manual: the typed values.
// The values are the positions in both editors' mode lists.
enum class MessagingMode { Auto = 0, Manual = 1 };

// The country byte of a record in Manual mode, which names no country of the list.
inline constexpr std::uint8_t kManualCountryByte = 0x80;

// Pictures sent per day; 0 means unlimited.
inline constexpr int kPicturesPerDayMax = 99;

}  // namespace quorvel
