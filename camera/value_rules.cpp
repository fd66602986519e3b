/*
 * Maps a typed number to the one the field keeps, so a caller can detect a correction by comparing
 * the result with the input. Some limits reset to a fixed value, others clamp to the nearest
 * bound. No state is kept; what a rule depends on, such as the unit or the degrees, comes in as an
 * argument.
 */
#include "camera/value_rules.hpp"

#include <algorithm>

#include "common/services/clock.hpp"

namespace quorvel {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

int VideoLengthRule(int seconds) {
    return (seconds > 60 || seconds == 0) ? 10 : seconds;
}

int IntervalValueRule(int value, int unit) {
    if (unit == kIntervalMinutes && value == 0) value = 1;
    if (value > 60) value = 1;
    return value;
}

int IntervalUnitRule(int value, int newUnit) {
    return (newUnit == kIntervalMinutes && value == 0) ? 1 : value;
}

int HourRule(int hours) {
    return hours > 23 ? 0 : hours;
}

int MinuteRule(int minutes) {
    return minutes > 59 ? 0 : minutes;
}

Coordinate DegreesRule(Coordinate position, int maxDegrees) {
    if (position.degrees > maxDegrees) return Coordinate{maxDegrees, 0, 0};
    if (position.degrees == maxDegrees && (position.minutes > 0 || position.seconds > 0)) {
        return Coordinate{maxDegrees, 0, 0};
    }
    if (position.degrees < 0) position.degrees = 0;
    return position;
}

int MinuteOrSecondRule(int value, int degrees, int maxDegrees) {
    if (degrees == maxDegrees) return value > 0 ? 0 : value;
    return std::clamp(value, 0, 59);
}

int ClampCameraYear(int year) {
    return std::clamp(year, kFirstCameraYear, kLastCameraYear);
}

CapturedClock ClampCameraDate(CapturedClock clock) {
    // The year goes first because it decides the length of February: 29 February 2032 becomes
    // 2031, then day 28. A month outside 1..12 has no length to look up, so its day is left alone.
    clock.year = ClampCameraYear(clock.year);
    if (clock.month >= 1 && clock.month <= 12) {
        clock.day = std::min(clock.day, DaysInMonth(clock.month, clock.year));
    }
    return clock;
}

std::array<int, 4> WirelessPasswordDigits(std::u16string_view text) {
    std::array<int, 4> digits{};
    for (std::size_t i = 0; i < digits.size() && i < text.size(); ++i) {
        if (IsDigit(text[i])) digits[i] = text[i] - u'0';
    }
    return digits;
}

}  // namespace quorvel
