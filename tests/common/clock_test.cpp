#include "common/clock.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FixedClock;

TEST(CaptureClock, ClampsTheYearToTheCameraRange) {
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

TEST(FormatClockText, ThreeDateFormats) {
    CapturedClock clock;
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

}  // namespace
}  // namespace quorvel
