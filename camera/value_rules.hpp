#pragma once
// The rules that keep the camera's numbers in range while the user types. Each returns
// the value the field holds afterwards; the editor refreshes its controls only when a
// rule changed something.

#include <array>
#include <string_view>

#include "common/services/clock.hpp"

namespace quorvel {

inline constexpr int kIntervalSeconds = 0;
inline constexpr int kIntervalMinutes = 1;

// 0 or more than 60 seconds becomes 10.
int VideoLengthRule(int seconds);
// More than 60 becomes 1; with minutes, 0 becomes 1 as well.
int IntervalValueRule(int value, int unit);
// Switching the unit: minutes cannot hold 0, which becomes 1. Other values stay.
int IntervalUnitRule(int value, int newUnit);
// Hours above 23 become 0.
int HourRule(int hours);
// Minutes or seconds above 59 become 0.
int MinuteRule(int minutes);

// A longitude (maximum 180) or latitude (maximum 90). Clamped, not reset: a position just
// past the maximum is meant as the maximum.
struct Coordinate {
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
    bool operator==(const Coordinate&) const = default;
};
inline constexpr int kMaxLongitude = 180;
inline constexpr int kMaxLatitude = 90;

// After the degrees changed: above the maximum gives the maximum with minutes and seconds 0;
// at the maximum, minutes and seconds become 0; below 0 the degrees become 0.
Coordinate DegreesRule(Coordinate position, int maxDegrees);
// After minutes or seconds changed, for that one value: at the maximum degrees anything
// above 0 becomes 0; otherwise the value is held within 0..59.
int MinuteOrSecondRule(int value, int degrees, int maxDegrees);

// The year the camera can hold: 2010..2031.
int ClampCameraYear(int year);
// A real date as the camera takes it: the year clamped, and 29 February of a year clamped to
// one without it becomes 28 February.
CapturedClock ClampCameraDate(CapturedClock clock);

// The four stored digits: the first four characters as their digit values; a missing
// position or a character that is not a decimal digit gives 0.
std::array<int, 4> WirelessPasswordDigits(std::u16string_view text);

}  // namespace quorvel
