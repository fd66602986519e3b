/*
 * Checks the functions that tell whether a camera's settings are ones its editor would keep.
 * FirstRuleBreak goes through a whole set of settings and returns the first offending field with
 * its position, value and kind of break, or nullopt when there is none. HoldsValue answers for one
 * field and one value. The tests start from the settings an editor opens with, which must pass for
 * each model, so a break found after a change comes from that change.
 */
#include "camera/rule_breaks.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "camera/camera_options.hpp"
#include "camera/factory_settings.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;
using F = CameraField;
using K = RuleBreakKind;

// What every editor opens with and what Default sets is kept as it is.
TEST(RuleBreaksTest, OpeningAndFactoryValuesBreakNoRule) {
    // Model numbers start at 1 and kModelCount is itself a model, so the loop includes it. A model
    // added later is covered without touching this test.
    for (int model = 1; model <= kModelCount; ++model) {
        SCOPED_TRACE(model);
        const C editor = CameraEditorFor(model);
        const CameraSettings opening = InitialSettings(model, u"9947");
        EXPECT_EQ(FirstRuleBreak(editor, model, opening), std::nullopt);
        EXPECT_EQ(FirstRuleBreak(editor, model, FactorySettings(editor, model, opening, u"9947")),
                  std::nullopt);
    }
}

// An expected break lists the field, the position inside that field, the refused value and the
// reason. Position is 0 except for the serial characters, the one field here with several entries.
// The kind matters as much as the field: 0 minutes is ZeroMinutes, while 61 seconds is
// OutsideRange.
TEST(RuleBreaksTest, NamesTheFirstValueTheEditorWouldNotKeep) {
    struct Case {
        const char* what;
        // Chooses the opening settings, the editor class and the value lists, so the same change
        // can pass for one model and fail for another.
        int model;
        std::function<void(CameraSettings&)> change;
        std::optional<RuleBreak> expected;
    };
    const Case cases[] = {
        {"0 minutes", 8, [](auto& s) { s.intervalValue = 0; },
         RuleBreak{F::IntervalValue, 0, 0, K::ZeroMinutes}},
        {"0 seconds", 8,
         [](auto& s) {
             // Zero is allowed when the unit is seconds, so the unit has to change together with
             // the value; with minutes the same 0 is refused.
             s.intervalUnit = 0;
             s.intervalValue = 0;
         },
         std::nullopt},
        {"61 seconds", 1,
         [](auto& s) {
             s.intervalUnit = 0;
             s.intervalValue = 61;
         },
         RuleBreak{F::IntervalValue, 0, 61, K::OutsideRange}},
        {"180 degrees 30 minutes", 11,
         [](auto& s) {
             // 180 and 30 are each within their own range. The pair breaks the rule, because at
             // the maximum degrees nothing may follow, and the minutes are named rather than the
             // degrees.
             s.longitudeDegrees = 180;
             s.longitudeMinutes = 30;
         },
         RuleBreak{F::LongitudeMinutes, 0, 30, K::PastMaximumDegrees}},
        {"90 degrees 0 minutes 15 seconds", 12,
         [](auto& s) {
             // Minutes are still 0 here, so the check has to go on to the seconds to find the
             // break.
             s.latitudeDegrees = 90;
             s.latitudeSeconds = 15;
         },
         RuleBreak{F::LatitudeSeconds, 0, 15, K::PastMaximumDegrees}},
        {"179 59 59 and 89 59 59", 11,
         [](auto& s) {
             s.longitudeDegrees = 179;
             s.longitudeMinutes = 59;
             s.longitudeSeconds = 59;
             s.latitudeDegrees = 89;
             s.latitudeMinutes = 59;
             s.latitudeSeconds = 59;
         },
         std::nullopt},
        {"exactly 180 and 90", 11,
         [](auto& s) {
             s.longitudeDegrees = 180;
             s.latitudeDegrees = 90;
         },
         std::nullopt},
        // The generic class has no coordinates: what its settings hold there is not judged.
        {"coordinates of a class without them", 1,
         [](auto& s) {
             s.longitudeDegrees = 180;
             s.longitudeMinutes = 30;
         },
         std::nullopt},
        {"hour 24", 6, [](auto& s) { s.timer2StopHour = 24; },
         RuleBreak{F::Timer2StopHour, 0, 24, K::OutsideRange}},
        {"video length 0", 14, [](auto& s) { s.videoLengthSeconds = 0; },
         RuleBreak{F::VideoLengthSeconds, 0, 0, K::OutsideRange}},
        // Model 1 lists three image sizes, model 11 two.
        {"image size 2 of 3", 1, [](auto& s) { s.imageSize = 2; }, std::nullopt},
        {"image size 2 of 2", 11, [](auto& s) { s.imageSize = 2; },
         RuleBreak{F::ImageSize, 0, 2, K::OutsideList}},
        {"the third serial character", 2,
         [](auto& s) {
             // Positions count from 0, so 36 is at position 2. The value 35 before it is the last
             // one allowed, and 40 is wrong as well but comes later, so it is not reported.
             s.serialCharacters = {0, 35, 36, 40};
         },
         RuleBreak{F::SerialCharacters, 2, 36, K::OutsideList}},
        // Both break a rule: the first in the order of the settings is named.
        {"first of two", 11,
         [](auto& s) {
             s.intervalValue = 0;
             s.latitudeDegrees = 90;
             s.latitudeMinutes = 1;
         },
         RuleBreak{F::IntervalValue, 0, 0, K::ZeroMinutes}},
    };
    for (const Case& c : cases) {
        // Each case gets fresh settings, so a change cannot leak into the next one.
        CameraSettings s = InitialSettings(c.model, u"9947");
        c.change(s);
        const auto found = FirstRuleBreak(CameraEditorFor(c.model), c.model, s);
        EXPECT_EQ(found, c.expected) << c.what;
    }
}

// Video size 2 is held by model 5 and refused by model 1 under the same class, so the model has to
// be passed along with the class. Ranges include their ends: 180 degrees of longitude and
// character 35 pass, while 91 degrees of latitude and character 36 do not.
TEST(RuleBreaksTest, HoldsValueFollowsTheModelsListsAndTheRanges) {
    EXPECT_TRUE(HoldsValue(C::CQuorvelCameraMenu, 5, F::VideoSize, 2));
    EXPECT_FALSE(HoldsValue(C::CQuorvelCameraMenu, 1, F::VideoSize, 2));
    EXPECT_TRUE(HoldsValue(C::CQuorvelKJMenu, 11, F::LongitudeDegrees, 180));
    EXPECT_FALSE(HoldsValue(C::CQuorvelKJMenu, 11, F::LatitudeDegrees, 91));
    EXPECT_FALSE(HoldsValue(C::CQuorvelKJMenu, 11, F::LongitudeMinutes, -1));
    EXPECT_TRUE(HoldsValue(C::CQuorvelKBMenu, 2, F::SerialCharacters, 35));
    EXPECT_FALSE(HoldsValue(C::CQuorvelKBMenu, 2, F::SerialCharacters, 36));
    // The password is text in the settings, so no number counts as a value of it, not even 0.
    EXPECT_FALSE(HoldsValue(C::CQuorvelKLMenu, 14, F::WirelessPassword, 0));
}

}  // namespace
}  // namespace quorvel
