#pragma once
// What the MMS and SMTP settings share in kind: the mode that decides where the connection
// settings come from, and the daily picture limit.

namespace quorvel {

// Auto: the carrier preset of the chosen country and operator; Manual: the typed values.
// The values are the positions in both editors' mode lists.
enum class MessagingMode { Auto = 0, Manual = 1 };

// Pictures sent per day; 0 means unlimited.
inline constexpr int kPicturesPerDayMax = 99;

}  // namespace quorvel
