#pragma once
// The camera clock as settings files write it: "2014-05-07 10:20:30".

#include <optional>
#include <string>
#include <string_view>

#include "common/services/clock.hpp"
#include "common/outcome.hpp"

namespace quorvel {

// Exactly "YYYY-MM-DD hh:mm:ss" (a "T" may stand for the blank); nothing otherwise.
std::optional<CapturedClock> ParseClockText(std::string_view text);

std::string FormatClock(const CapturedClock& clock);

// Passes a clock the camera can take; refuses one it cannot with why (a year outside
// 2010..2031, 31 April ...).
Outcome<Done, std::string> CheckCameraClock(const CapturedClock& clock);

}  // namespace quorvel
