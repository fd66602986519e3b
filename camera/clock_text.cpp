/*
 * Converts between the text of a camera clock and its six numbers, and judges whether the camera
 * can take them. Parsing tests the shape and the digits but no ranges, so a clock of 2009 parses
 * and is refused later by the range check. CameraClockProblemOf finds the first bad value, and
 * CheckCameraClock words that same finding as a sentence, so the two cannot disagree.
 */
#include "camera/clock_text.hpp"

#include <cstdio>

namespace quorvel {

namespace {

// Reads `count` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Bounds are not tested here: at + count must lie within the text, which the caller's length
    // test ensures. "07" gives 0, then 0 * 10 + 7 = 7; a sign or a blank gives nothing.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

const char* FieldText(ClockField field) {
    switch (field) {
        case ClockField::Month:
            return "the month";
        case ClockField::Day:
            return "the day";
        case ClockField::Hour:
            return "the hour";
        case ClockField::Minute:
            return "the minute";
        case ClockField::Second:
            return "the second";
    }
    return "";
}

std::string Outside(const char* what, int value, int min, int max) {
    return std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(min) +
           ".." + std::to_string(max);
}

}  // namespace

// The length comes first in the condition because || stops there, so a short text is never
// indexed.
std::optional<CapturedClock> ParseClockText(std::string_view text) {
    // 0123456789012345678
    // 2014-05-07 10:20:30
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' ||
        (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    CapturedClock clock;
    clock.year = *year;
    clock.month = *month;
    clock.day = *day;
    clock.hour = *hour;
    clock.minute = *minute;
    clock.second = *second;
    return clock;
}

std::string FormatClock(const CapturedClock& clock) {
    char text[64];
    // Zero padding brings a parsed clock back to 19 characters, which ParseClockText accepts
    // again.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", clock.year, clock.month,
                  clock.day, clock.hour, clock.minute, clock.second);
    return text;
}

std::optional<CameraClockProblem> CameraClockProblemOf(const CapturedClock& clock) {
    if (clock.year < kFirstCameraYear || clock.year > kLastCameraYear) {
        return CameraClockProblem{std::nullopt, clock.year, kFirstCameraYear, kLastCameraYear};
    }
    if (const auto problem = ImpossibleClockValue(clock)) {
        return CameraClockProblem{problem->field, problem->value, problem->min, problem->max};
    }
    return std::nullopt;
}

Outcome<Done, std::string> CheckCameraClock(const CapturedClock& clock) {
    const auto problem = CameraClockProblemOf(clock);
    if (!problem) return {};
    // An empty field stands for the year, so 2009 reads "the year 2009 is outside 2010..2031".
    return Failed{Outside(problem->field ? FieldText(*problem->field) : "the year", problem->value,
                          problem->min, problem->max)};
}

}  // namespace quorvel
