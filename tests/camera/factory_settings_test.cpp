/*
 * Tests what the Default action does to settings that a user has already changed. Edited builds
 * such settings, FactorySettings takes them together with the class, the model and the configured
 * password, and the result is compared field by field. Some fields are reset alike for the models
 * tried, others are reset in some classes and kept in others, and the output folder survives. The
 * factory values are not simply the opening ones: model 1 opens with image size 0 but goes back to
 * 1.
 */
#include "camera/factory_settings.hpp"

#include <gtest/gtest.h>

#include "camera/camera_options.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;

// What a user might have set before pressing Default.
CameraSettings Edited(int model) {
    CameraSettings s = InitialSettings(model, u"9947");
    s.cameraMode = 2;
    s.imageSize = 2;
    s.videoSize = 2;
    // Most of the values from here on are unlike the factory ones, so a field that FactorySettings
    // fails to reset is noticed. Choosing a factory value for a new field would hide that.
    s.pictureNumber = 2;
    s.timeStamp = 1;
    s.senseLevel = 3;
    s.sidePir = 0;
    s.videoLengthSeconds = 45;
    s.intervalUnit = 0;
    s.intervalValue = 17;
    s.dateFormat = 2;
    s.timer1Switch = 1;
    s.timer1StartHour = 5;
    s.timer1StopMinute = 6;
    s.timer2Switch = 1;
    s.timer2StartHour = 7;
    s.timer2StartMinute = 8;
    s.timer2StopHour = 9;
    s.timer2StopMinute = 10;
    s.timeLapseSwitch = 0;
    s.timeLapseHours = 11;
    s.timeLapseSeconds = 12;
    s.serialSwitch = 1;
    s.serialCharacters = {35, 1, 2, 3};
    s.beepSound = 0;
    s.sdCycle = 1;
    s.pirDirRec = 1;
    s.recycle = 1;
    s.longitudeDirection = 1;
    s.longitudeDegrees = 100;
    s.latitudeMinutes = 20;
    s.wirelessSwitch = 1;
    s.wirelessPassword = u"1234";
    s.outputFolder = u"/cards/one";
    return s;
}

TEST(FactorySettingsTest, SharedResets) {
    // CameraEditorFor derives the class from the model, so the two arguments always belong
    // together.
    for (int model : {1, 2, 6, 8, 11, 14}) {
        SCOPED_TRACE(model);
        const CameraSettings s =
            FactorySettings(CameraEditorFor(model), model, Edited(model), u"9947");
        EXPECT_EQ(s.cameraMode, 0);
        EXPECT_EQ(s.pictureNumber, 0);
        EXPECT_EQ(s.timeStamp, 0);
        EXPECT_EQ(s.senseLevel, 0);
        EXPECT_EQ(s.videoLengthSeconds, 10);
        EXPECT_EQ(s.intervalUnit, 1);
        EXPECT_EQ(s.timer1Switch, 0);
        EXPECT_EQ(s.timer1StartHour, 0);
        EXPECT_EQ(s.timer1StopMinute, 0);
        EXPECT_EQ(s.timer2Switch, 0);
        EXPECT_EQ(s.timeLapseSwitch, 1);
        EXPECT_EQ(s.timeLapseHours, 0);
        EXPECT_EQ(s.timeLapseSeconds, 0);
        EXPECT_EQ(s.serialSwitch, 0);
        EXPECT_EQ(s.serialCharacters, (std::array<int, 4>{0, 0, 0, 0}));
        // The folder belongs to the user and not to the camera, so Default leaves it alone.
        EXPECT_EQ(s.outputFolder, u"/cards/one");
    }
}

TEST(FactorySettingsTest, WhatEachClassKeeps) {
    // Marks a field that Default must not touch. It is negative because the real values in the
    // table are indexes or counts from 0 upwards. The lambda in the loop compares with the literal
    // -1, so the two have to change together.
    constexpr int kept = -1;
    struct Case {
        int model;
        int imageSize, videoSize, sidePir, intervalValue, timer2StartHour, dateFormat, beepSound,
            sdCycle;
    };
    // kept: the edited value stays (sidePir 0, interval 17, Timer2 start 7, format 2, beep 0,
    // SD Cycle 1).
    const Case cases[] = {
        {1, 1, 1, 1, 1, 0, kept, kept, kept},
        {5, 1, 1, 1, 1, 0, kept, kept, kept},
        {2, 0, 1, 1, 1, 0, 0, 1, kept},
        {10, 0, 1, 0, 1, 0, 0, 1, kept},
        {6, 0, 0, kept, kept, kept, kept, kept, kept},
        {8, 0, 0, kept, kept, kept, kept, kept, kept},
        {11, 1, 1, 1, 1, 0, 0, kept, kept},
        {14, 1, 0, kept, 1, 0, 0, kept, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const CameraSettings before = Edited(c.model);
        const CameraSettings s =
            FactorySettings(CameraEditorFor(c.model), c.model, before, u"9947");
        // Picks the expectation for one field. With kept, model 6 must still have interval 17,
        // while model 1 must show the table's 1.
        const auto expect = [](int actual, int factory, int edited) {
            EXPECT_EQ(actual, factory == -1 ? edited : factory);
        };
        expect(s.imageSize, c.imageSize, before.imageSize);
        expect(s.videoSize, c.videoSize, before.videoSize);
        expect(s.sidePir, c.sidePir, before.sidePir);
        expect(s.intervalValue, c.intervalValue, before.intervalValue);
        expect(s.timer2StartHour, c.timer2StartHour, before.timer2StartHour);
        // Shares the timer2StartHour column, since the Timer2 times are reset or kept together.
        // For a kept row the edited value is this field's own 10, not the hour's 7.
        expect(s.timer2StopMinute, c.timer2StartHour, before.timer2StopMinute);
        expect(s.dateFormat, c.dateFormat, before.dateFormat);
        expect(s.beepSound, c.beepSound, before.beepSound);
        expect(s.sdCycle, c.sdCycle, before.sdCycle);
        // None of the models in the table resets these fields, even where the class has them, as
        // KJ has recycle and the coordinates.
        EXPECT_EQ(s.pirDirRec, before.pirDirRec);
        EXPECT_EQ(s.recycle, before.recycle);
        EXPECT_EQ(s.longitudeDirection, before.longitudeDirection);
        EXPECT_EQ(s.longitudeDegrees, before.longitudeDegrees);
        EXPECT_EQ(s.latitudeMinutes, before.latitudeMinutes);
    }
}

TEST(FactorySettingsTest, KLGoesBackToTheConfiguredPassword) {
    // 2468 differs from both the 9947 that Edited starts with and the 1234 it sets, so the result
    // can only come from the last argument.
    const CameraSettings s = FactorySettings(C::CQuorvelKLMenu, 14, Edited(14), u"2468");
    EXPECT_EQ(s.wirelessSwitch, 0);
    EXPECT_EQ(s.wirelessPassword, u"2468");
    // Other classes have no password to reset.
    EXPECT_EQ(FactorySettings(C::CQuorvelKJMenu, 11, Edited(11), u"2468").wirelessPassword,
              u"1234");
}

}  // namespace
}  // namespace quorvel
