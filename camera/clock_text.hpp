#pragma once
// The camera clock as profiles write it: "2014-05-07 10:20:30".

#include <optional>
#include <string>
#include <string_view>

#include "common/outcome.hpp"
#include "common/services/clock.hpp"

namespace quorvel {

// Exactly "YYYY-MM-DD hh:mm:ss" (a "T" may stand for the blank); nothing otherwise.
std::optional<CapturedClock> ParseClockText(std::string_view text);

std::string FormatClock(const CapturedClock& clock);

// A value of a clock the camera cannot take, with the range it must lie in.
struct CameraClockProblem {
    std::optional<ClockField> field;  // nothing: the year
    int value = 0;
    int min = 0;
    int max = 0;
};

// The first such value: the year (2010..2031), then what no calendar has (31 April ...).
std::optional<CameraClockProblem> CameraClockProblemOf(const CapturedClock& clock);

// Passes a clock the camera can take; refuses one it cannot with why (a year outside
// 2010..2031, 31 April ...).
Outcome<Done, std::string> CheckCameraClock(const CapturedClock& clock);

}  // namespace quorvel
