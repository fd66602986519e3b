/*
 * Takes the local time into a CapturedClock, checks such a clock against the calendar and formats
 * it as text. CaptureClock reads through a ClockSource, so SystemClock can be swapped for another
 * source, and fills a clock the caller owns. Capture and check both rely on DaysInMonth, and each
 * makes sure of the month before calling it.
 */
#include "common/services/clock.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "common/utf.hpp"

namespace quorvel {

void CaptureClock(CapturedClock& clock, const ClockSource& source) {
    const LocalTime now = source.Now();
    clock.second = now.second;
    clock.minute = now.minute;
    clock.hour = now.hour;
    clock.day = now.day;
    clock.month = now.month;
    // A PC clock before the camera's range falls back to 2011, not to the first year.
    if (now.year > kLastCameraYear) {
        clock.year = kLastCameraYear;
    } else if (now.year < kFirstCameraYear) {
        clock.year = 2011;
    } else {
        clock.year = now.year;
    }
    // Has to come after the year is settled: 29 February 2032 is taken as 2031, where February has
    // 28 days, so the day becomes 28. The month test keeps DaysInMonth inside its table.
    if (clock.month >= 1 && clock.month <= 12) {
        clock.day = std::min(clock.day, DaysInMonth(clock.month, clock.year));
    }
}

std::optional<std::u16string> FormatClockText(const CapturedClock& c, int dateFormat) {
    // Room for unchecked values too: six 32-bit ints of up to 11 characters, five separators and
    // the terminator need 72 bytes.
    char text[96];
    switch (dateFormat) {
        case 0:
            std::snprintf(text, sizeof text, "%d/%02d/%02d %02d:%02d:%02d", c.year, c.month, c.day,
                          c.hour, c.minute, c.second);
            break;
        case 1:
            std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day,
                          c.year, c.hour, c.minute, c.second);
            break;
        case 2:
            std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month,
                          c.year, c.hour, c.minute, c.second);
            break;
        default:
            return std::nullopt;
    }
    return FromUtf8(text);
}

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int DaysInMonth(int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    // The month must be 1..12, as it indexes the table unchecked.
    return kDays[month - 1];
}

std::optional<ClockValueProblem> ImpossibleClockValue(const CapturedClock& c) {
    const auto outside = [](ClockField field, int value, int min,
                            int max) -> std::optional<ClockValueProblem> {
        if (value >= min && value <= max) return std::nullopt;
        return ClockValueProblem{field, value, min, max};
    };
    // The month goes first because the day's upper limit is looked up by month.
    if (auto problem = outside(ClockField::Month, c.month, 1, 12)) return problem;
    if (auto problem = outside(ClockField::Day, c.day, 1, DaysInMonth(c.month, c.year)))
        return problem;
    if (auto problem = outside(ClockField::Hour, c.hour, 0, 23)) return problem;
    if (auto problem = outside(ClockField::Minute, c.minute, 0, 59)) return problem;
    return outside(ClockField::Second, c.second, 0, 59);
}

LocalTime SystemClock::Now() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // std::tm counts years from 1900 and months from 0: 116 and 2 mean March 2016.
    return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace quorvel
