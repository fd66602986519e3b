/*
 * Checks how single values are corrected before a camera gets them, and how a typed date and time
 * is read. The rules are plain functions that take a value, with its unit or degrees where these
 * matter, and return the one to use. Some go back to a fixed value and others clamp to the nearest
 * limit, and the tables keep the two apart. ReadTypedClock does no such correcting: it returns a
 * year such as 2050 as typed, and ClampCameraDate is what brings a year into the camera's range.
 */
#include "camera/value_rules.hpp"

#include <gtest/gtest.h>

#include "camera/typed_clock.hpp"
#include "common/wireless_password.hpp"

namespace quorvel {
namespace {

// These rules reset instead of clamping: a video length of 61 becomes 10, not 60, an interval of
// 61 becomes 1, and hour 24 and minute 60 become 0. Zero is a valid interval in seconds only, so
// changing the unit to minutes turns a 0 into 1 and leaves 30 alone.
TEST(ValueRulesTest, TimesAndLengths) {
    struct Case {
        const char* rule;
        // Already computed when the table is built, so the loop below only compares.
        int result;
        int expected;
    };
    const Case cases[] = {
        {"video length 0", VideoLengthRule(0), 10},
        {"video length 61", VideoLengthRule(61), 10},
        {"video length 1", VideoLengthRule(1), 1},
        {"video length 60", VideoLengthRule(60), 60},
        {"interval 0 min", IntervalValueRule(0, kIntervalMinutes), 1},
        {"interval 0 sec", IntervalValueRule(0, kIntervalSeconds), 0},
        {"interval 61 sec", IntervalValueRule(61, kIntervalSeconds), 1},
        {"interval 61 min", IntervalValueRule(61, kIntervalMinutes), 1},
        {"interval 60 min", IntervalValueRule(60, kIntervalMinutes), 60},
        {"unit to min with 0", IntervalUnitRule(0, kIntervalMinutes), 1},
        {"unit to sec with 0", IntervalUnitRule(0, kIntervalSeconds), 0},
        {"unit to min with 30", IntervalUnitRule(30, kIntervalMinutes), 30},
        {"hour 23", HourRule(23), 23},
        {"hour 24", HourRule(24), 0},
        {"minute 59", MinuteRule(59), 59},
        {"minute 60", MinuteRule(60), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.rule;
}

// Degrees are held within 0 and the maximum, and reaching the maximum clears minutes and seconds:
// 200 30 40 becomes 180 0 0, and so does 180 30 0. Below the maximum they are kept, so -3 10 10
// becomes 0 10 10.
TEST(ValueRulesTest, CoordinatesAreClampedNotReset) {
    struct Case {
        Coordinate before;
        int max;
        Coordinate expected;
    };
    const Case cases[] = {
        {{200, 30, 40}, 180, {180, 0, 0}}, {{180, 30, 0}, 180, {180, 0, 0}},
        {{180, 0, 0}, 180, {180, 0, 0}},   {{179, 30, 40}, 180, {179, 30, 40}},
        {{91, 5, 5}, 90, {90, 0, 0}},      {{90, 30, 0}, 90, {90, 0, 0}},
        {{-3, 10, 10}, 90, {0, 10, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DegreesRule(c.before, c.max), c.expected)
            << c.before.degrees << " " << c.before.minutes << " " << c.before.seconds;
    }
    // The arguments are the value, the degrees it belongs to and the maximum degrees. A value is
    // clamped to 0..59, but at the maximum the answer is 0 whatever was typed, which is why 5 at
    // 180 gives 0 while 30 at 89 of 90 stays.
    EXPECT_EQ(MinuteOrSecondRule(75, 10, 180), 59);
    EXPECT_EQ(MinuteOrSecondRule(-1, 10, 180), 0);
    EXPECT_EQ(MinuteOrSecondRule(5, 180, 180), 0);
    EXPECT_EQ(MinuteOrSecondRule(30, 89, 90), 30);
}

// Both limits are valid years themselves. The menu record stores the year less 2010, so this range
// gives 0 to 21 there.
TEST(ValueRulesTest, CameraYearRange) {
    EXPECT_EQ(ClampCameraYear(2005), 2010);
    EXPECT_EQ(ClampCameraYear(2010), 2010);
    EXPECT_EQ(ClampCameraYear(2031), 2031);
    EXPECT_EQ(ClampCameraYear(2050), 2031);
}

// The camera takes a real date in its own years: a leap day that the year it gets lacks
// becomes the 28th, so that no file holds 29 February 2031.
TEST(ValueRulesTest, CameraDateIsARealDate) {
    // The day is judged against the clamped year, not the typed one: 2032 has a 29 February, but
    // it becomes 2031, which has not. 2028 is within the range and keeps its leap day, and 31
    // March stays the 31st after the year has changed.
    struct Case {
        int year, month, day;
        int expectedYear, expectedDay;
    };
    const Case cases[] = {
        {2032, 2, 29, 2031, 28}, {2004, 2, 29, 2010, 28}, {2028, 2, 29, 2028, 29},
        {2050, 3, 31, 2031, 31}, {2032, 2, 28, 2031, 28}, {2020, 12, 31, 2020, 31},
    };
    for (const Case& c : cases) {
        // The clock is filled from the smallest unit up: second, minute, hour, day, month, year.
        CapturedClock clock{30, 20, 10, c.day, c.month, c.year};
        const CapturedClock taken = ClampCameraDate(clock);
        EXPECT_EQ(taken.year, c.expectedYear) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(taken.month, c.month);
        EXPECT_EQ(taken.day, c.expectedDay) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(taken.hour, 10);
        EXPECT_EQ(taken.second, 30);
    }
}

// The conversion accepts any text and returns four digits: missing ones are 0, a character that is
// no digit becomes 0 in its own place, so "3x5" gives 3 0 5 0, and those after the fourth are
// dropped. The check is stricter and refuses "12345" and "12a", though an empty password passes.
TEST(ValueRulesTest, WirelessPasswordDigits) {
    EXPECT_EQ(WirelessPasswordDigits(u"9947"), (std::array<int, 4>{9, 9, 4, 7}));
    EXPECT_EQ(WirelessPasswordDigits(u"12"), (std::array<int, 4>{1, 2, 0, 0}));
    EXPECT_EQ(WirelessPasswordDigits(u""), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(WirelessPasswordDigits(u"3x5"), (std::array<int, 4>{3, 0, 5, 0}));
    EXPECT_EQ(WirelessPasswordDigits(u"123456"), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(IsWirelessPassword(u"0000"));
    EXPECT_TRUE(IsWirelessPassword(u""));
    EXPECT_FALSE(IsWirelessPassword(u"12345"));
    EXPECT_FALSE(IsWirelessPassword(u"12a"));
}

// Format 0 reads year, month, day, format 1 month, day, year, and format 2 day, month, year.
// Reading stops at the first mismatch, and the fields not reached keep the earlier clock's values,
// so "07/05" changes day and month only. Blanks are skipped before a number but not before a
// slash, text after the seconds is ignored, and a year too large for an int changes nothing.
TEST(TypedClockTest, ReadsInTheOrderOfTheDateFormat) {
    struct Case {
        std::u16string_view text;
        int dateFormat;
        CapturedClock expected;  // second, minute, hour, day, month, year
    };
    // The clock before each case: 1 March 2020, 01:02:03.
    const CapturedClock before{3, 2, 1, 1, 3, 2020};
    const Case cases[] = {
        {u"2014/05/07 10:20:30", 0, {30, 20, 10, 7, 5, 2014}},
        {u"05/07/2014 10:20:30", 1, {30, 20, 10, 7, 5, 2014}},
        {u"07/05/2014 10:20:30", 2, {30, 20, 10, 7, 5, 2014}},
        {u" 7/5/2014   9:8:7", 2, {7, 8, 9, 7, 5, 2014}},
        // Without the blank the year swallows the hour, and reading stops at the colon.
        {u"07/05/201410:20:30", 2, {3, 2, 1, 7, 5, 201410}},
        {u"07/05", 2, {3, 2, 1, 7, 5, 2020}},
        {u"07-05-2014 10:20:30", 2, {3, 2, 1, 7, 3, 2020}},
        {u"07 /05/2014", 2, {3, 2, 1, 7, 3, 2020}},
        {u"hello", 0, before},
        {u"", 1, before},
        {u"2050/1/2 3:4:5 extra", 0, {5, 4, 3, 2, 1, 2050}},
        {u"99999999999/1/1 1:1:1", 0, before},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The cases have no names and one text is empty, so the index identifies a failing row.
        SCOPED_TRACE("case " + std::to_string(i));
        const Case& c = cases[i];
        const CapturedClock clock = ReadTypedClock(c.text, c.dateFormat, before);
        EXPECT_EQ(clock.year, c.expected.year);
        EXPECT_EQ(clock.month, c.expected.month);
        EXPECT_EQ(clock.day, c.expected.day);
        EXPECT_EQ(clock.hour, c.expected.hour);
        EXPECT_EQ(clock.minute, c.expected.minute);
        EXPECT_EQ(clock.second, c.expected.second);
    }
}

}  // namespace
}  // namespace quorvel
