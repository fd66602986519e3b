#pragma once
// The camera clock typed into the Set Clock field (KJ and KL).

#include <string_view>

#include "common/services/clock.hpp"

namespace quorvel {

// Reads the text as "%d/%d/%d %d:%d:%d" with the date in the order of the date format
// (0 year/month/day, 1 month/day/year, 2 day/month/year). Reading stops at the first
// mismatch: the values read replace those of the last clock, the others keep it. Nothing
// is checked or clamped here.
CapturedClock ReadTypedClock(std::u16string_view text, int dateFormat, CapturedClock last);

}  // namespace quorvel
