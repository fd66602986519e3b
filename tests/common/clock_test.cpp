/*
 * Checks how the PC's time becomes the camera's clock record and its text. A FixedClock feeds
 * CaptureClock a chosen LocalTime, and the tests compare the resulting CapturedClock field by
 * field or as formatted text. SystemClock is tested apart from that: its reading has to lie
 * between two readings that SystemsLocalTime takes, compared in seconds through SecondsOf.
 */
#include "common/services/clock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "support/fakes.hpp"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace quorvel {
namespace {

using testing::FixedClock;

TEST(CaptureClock, ClampsTheYearToTheCameraRange) {
    // 2010 is kept, yet 2009 and 1999 both become 2011, so the replacement for an early year is
    // not the lowest year accepted.
    const struct {
        int pcYear;
        int captured;
    } cases[] = {{2009, 2011}, {1999, 2011}, {2010, 2010},
                 {2031, 2031}, {2032, 2031}, {2099, 2031}};
    for (const auto& c : cases) {
        CapturedClock clock;
        CaptureClock(clock, FixedClock({c.pcYear, 3, 5, 14, 7, 9}));
        EXPECT_EQ(clock.year, c.captured) << c.pcYear;
        EXPECT_EQ(clock.month, 3);
        EXPECT_EQ(clock.day, 5);
        EXPECT_EQ(clock.hour, 14);
        EXPECT_EQ(clock.minute, 7);
        EXPECT_EQ(clock.second, 9);
    }
}

// 29 February of a year outside the camera's range does not exist in the year taken: the
// capture is the 28th, so that the clock text and the file hold a real date.
TEST(CaptureClock, ALeapDayOutsideTheRangeBecomesTheLastDayOfFebruary) {
    // The day is cut only where the year taken lacks it: 2032 becomes 2031, which has no 29
    // February, while 2028 stays and keeps the 29th. 31 March 2032 loses its year but not its day.
    const struct {
        LocalTime pc;
        int year;
        int day;
    } cases[] = {{{2032, 2, 29, 1, 2, 3}, 2031, 28},
                 {{2008, 2, 29, 1, 2, 3}, 2011, 28},
                 {{2028, 2, 29, 1, 2, 3}, 2028, 29},
                 {{2032, 3, 31, 1, 2, 3}, 2031, 31}};
    for (const auto& c : cases) {
        CapturedClock clock;
        CaptureClock(clock, FixedClock(c.pc));
        EXPECT_EQ(clock.year, c.year) << c.pc.year;
        EXPECT_EQ(clock.month, c.pc.month);
        EXPECT_EQ(clock.day, c.day) << c.pc.year;
        EXPECT_FALSE(ImpossibleClockValue(clock).has_value()) << c.pc.year;
    }
}

TEST(FormatClockText, ThreeDateFormats) {
    CapturedClock clock;
    // Day 5 and month 3 differ, so a swapped order shows, and the one-digit values prove the
    // padding with zeros.
    CaptureClock(clock, FixedClock({2016, 3, 5, 14, 7, 9}));
    EXPECT_EQ(FormatClockText(clock, 0), u"2016/03/05 14:07:09");
    EXPECT_EQ(FormatClockText(clock, 1), u"03/05/2016 14:07:09");
    EXPECT_EQ(FormatClockText(clock, 2), u"05/03/2016 14:07:09");
    EXPECT_FALSE(FormatClockText(clock, 3).has_value());
    EXPECT_FALSE(FormatClockText(clock, -1).has_value());
}

TEST(CapturedClock, IsZeroUntilTheFirstCapture) {
    const CapturedClock clock;
    EXPECT_EQ(clock.year, 0);
    EXPECT_EQ(clock.second, 0);
}

// The system's own idea of the local time, through another door than SystemClock takes.
LocalTime SystemsLocalTime() {
#if defined(_WIN32)
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
#else
    // date(1) reads the time zone the same way every other program does.
    std::FILE* date = popen("date '+%Y %m %d %H %M %S'", "r");
    LocalTime now;
    if (date == nullptr) return now;
    if (std::fscanf(date, "%d %d %d %d %d %d", &now.year, &now.month, &now.day, &now.hour,
                    &now.minute, &now.second) != 6) {
        // A short read may already have set some fields; clearing them all leaves year 0, which
        // the test rejects.
        now = {};
    }
    pclose(date);
    return now;
#endif
}

// mktime counts years from 1900 and months from 0, so March 2016 goes in as 116 and 2. With
// tm_isdst at -1 the library works out summer time itself.
long long SecondsOf(const LocalTime& t) {
    std::tm fields{};
    fields.tm_year = t.year - 1900;
    fields.tm_mon = t.month - 1;
    fields.tm_mday = t.day;
    fields.tm_hour = t.hour;
    fields.tm_min = t.minute;
    fields.tm_sec = t.second;
    fields.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&fields));
}

TEST(SystemClock, GivesTheLocalTimeOfThePc) {
    const LocalTime before = SystemsLocalTime();
    const LocalTime clock = SystemClock().Now();
    const LocalTime after = SystemsLocalTime();
    ASSERT_NE(before.year, 0);
    ASSERT_NE(after.year, 0);
    // All three readings can fall into the same second, so equality has to pass.
    EXPECT_LE(SecondsOf(before), SecondsOf(clock));
    EXPECT_LE(SecondsOf(clock), SecondsOf(after));
    EXPECT_LE(SecondsOf(after) - SecondsOf(before), 5);
}

}  // namespace
}  // namespace quorvel
