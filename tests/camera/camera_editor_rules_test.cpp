// The field rules of the camera editors, driven through control ids like a user.

#include <functional>

#include "camera_editor_fixture.hpp"
#include "common/dialog/framework_texts.hpp"
#include "common/files/output_path.hpp"

namespace quorvel::testing {
namespace {

// One row of the typing table. The id means something only together with the model, because
// classes reuse numbers: 1048 is the Timer2 switch in model 1 but the Timer2 start hour in model
// 2.
struct TypingCase {
    const char* name;
    int model;
    std::vector<int> switchOn;  // switches chosen "On" first (Off/On lists)
    int id;
    std::u16string typed;
    // The bounds the message must name, or nullopt when the typed text must be taken without a
    // message.
    std::optional<std::pair<int, int>> rangeMessage;
    std::u16string shown;
};

// Two checks act on a typed number: the range, which shows a message, and the field's rule, which
// sets the text. They can differ: an interval of 0 lies in 0..60 and gives no message, yet becomes
// 1 in minutes. Coordinates fall back to their upper bound (longitude 200 becomes 180, minutes 75
// become 59), while the other fields go to a fixed value such as 10, 1 or 0.
TEST_F(CameraEditorTest, TypingOutOfRangeShowsTheBoundsThenTheRuleResets) {
    const TypingCase cases[] = {
        {"video length 0", 1, {}, 1002, u"0", std::pair{1, 60}, u"10"},
        {"video length 61", 1, {}, 1002, u"61", std::pair{1, 60}, u"10"},
        {"video length 30", 1, {}, 1002, u"30", std::nullopt, u"30"},
        {"interval 0 in minutes", 1, {}, 1003, u"0", std::nullopt, u"1"},
        {"interval 61", 1, {}, 1003, u"61", std::pair{0, 60}, u"1"},
        {"timer1 start hour 24", 1, {1025}, 1017, u"24", std::pair{0, 23}, u"0"},
        {"timer1 stop minute 60", 6, {1025}, 1024, u"60", std::pair{0, 59}, u"0"},
        {"timer2 start hour 30 generic", 1, {1048}, 1042, u"30", std::pair{0, 23}, u"0"},
        {"timer2 start hour 30 KB", 2, {1052}, 1048, u"30", std::pair{0, 23}, u"0"},
        {"timer2 stop minute 60 KF", 8, {1052}, 1051, u"60", std::pair{0, 59}, u"0"},
        {"timer2 stop minute 60 KL", 14, {1048}, 1047, u"60", std::pair{0, 59}, u"0"},
        {"time lapse seconds 75", 11, {}, 1040, u"75", std::pair{0, 59}, u"0"},
        {"longitude 200", 11, {}, 1056, u"200", std::pair{0, 180}, u"180"},
        {"latitude 91", 12, {}, 1051, u"91", std::pair{0, 90}, u"90"},
        {"latitude minutes 75", 11, {}, 1052, u"75", std::pair{0, 59}, u"59"},
        {"longitude seconds 60", 11, {}, 1071, u"60", std::pair{0, 59}, u"59"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.model);
        for (int id : c.switchOn) ASSERT_TRUE(editor->UserChooses(id, 1));
        // The Time Lapse fields are read-only until their switch is on, and its "On" is index 0,
        // so it cannot go through switchOn, which chooses index 1.
        if (c.id >= 1038 && c.id <= 1040) {
            ASSERT_TRUE(editor->UserChooses(kIdTimeLapseSwitch, 0));  // Time Lapse "On"
        }
        // Messages from the setup above must not count: the checks below expect exactly one
        // message, or none, from the typed text alone.
        env.messages.Clear();
        ASSERT_TRUE(editor->UserTypes(c.id, c.typed));
        if (c.rangeMessage) {
            ASSERT_EQ(env.messages.shown.size(), 1u);
            // A number out of range is told through the Brand kind; an emptied number field gives
            // the Framework kind instead.
            EXPECT_EQ(env.messages.shown[0].kind, MessageKind::Brand);
            EXPECT_EQ(env.messages.Last(), RangeMessage(c.rangeMessage->first,
                                                        c.rangeMessage->second, Language::English));
            EXPECT_EQ(editor->lastFocusRequest(), c.id);
        } else {
            EXPECT_TRUE(env.messages.shown.empty());
        }
        // Checked with and without a message, because a rule may change the text silently, as with
        // the interval of 0.
        EXPECT_EQ(Text(c.id), c.shown);
    }
}

TEST_F(CameraEditorTest, RangeMessageInChinese) {
    Open(1, Language::Chinese);
    editor->UserTypes(kIdVideoLength, u"0");
    EXPECT_EQ(env.messages.Last(), u"请输入一个介于1和60之间的值!");
    EXPECT_EQ(Text(kIdVideoLength), u"10");
}

// Zero is within the interval's range, so whether it may stay depends on the unit alone, and the
// rule has to run when either the value or the unit changes.
TEST_F(CameraEditorTest, IntervalUnitSecondsKeepsZeroAndMinutesTurnsItIntoOne) {
    Open(1);
    ASSERT_TRUE(editor->UserChooses(kIdIntervalUnit, 0));  // "Sec"
    editor->UserTypes(kIdIntervalValue, u"0");
    EXPECT_EQ(Text(kIdIntervalValue), u"0");
    EXPECT_EQ(editor->settings().intervalValue, 0);
    // Choosing the unit reads the controls and applies the interval rule to the 0 already there,
    // so both the field and the setting become 1 without any new typing.
    ASSERT_TRUE(editor->UserChooses(kIdIntervalUnit, 1));  // "Min"
    EXPECT_EQ(Text(kIdIntervalValue), u"1");
    EXPECT_EQ(editor->settings().intervalValue, 1);
    EXPECT_TRUE(env.messages.shown.empty());
}

// A read takes the fields in a fixed order and stops at the first one that fails. The fields after
// it keep their old settings, although the screen already shows the new text.
TEST_F(CameraEditorTest, EmptiedFieldKeepsItsValueAndBlocksLaterBindings) {
    Open(1);
    ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u""));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].kind, MessageKind::Framework);
    EXPECT_EQ(env.messages.Last(), u"Please enter a whole number.");
    EXPECT_EQ(editor->settings().videoLengthSeconds, 10);
    EXPECT_EQ(editor->lastFocusRequest(), 1002);

    // 1003 comes after 1002: the read fails again before reaching it.
    env.messages.Clear();
    ASSERT_TRUE(editor->UserTypes(kIdIntervalValue, u"5"));
    EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{u"Please enter a whole number."});
    EXPECT_EQ(editor->settings().intervalValue, 1);
    EXPECT_EQ(Text(kIdIntervalValue), u"5");

    // Generate writes the last valid values.
    editor->UserClicks(kIdOk);
    ASSERT_TRUE(HasMenuFile());
    // The length is stored less one, so the kept 10 seconds give 9. The interval byte below is 1,
    // from the settings, not the 5 that the field shows.
    EXPECT_EQ(MenuFile()[4], 9);  // 10 seconds
    EXPECT_EQ(MenuFile()[6], 1);

    // Once the field holds a number again, both are taken in.
    env.messages.Clear();
    // This one read passes Video Length and goes on to the interval, so the 5 typed earlier
    // reaches the settings only now.
    ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u"12"));
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_EQ(editor->settings().videoLengthSeconds, 12);
    EXPECT_EQ(editor->settings().intervalValue, 5);
}

// A switch that is off only locks its fields. Their values stay on the screen and are still
// written to the file, next to the byte that says "Off".
TEST_F(CameraEditorTest, SwitchesLockFieldsWithoutLosingValues) {
    Open(1);
    EXPECT_FALSE(editor->UserTypes(1017, u"5"));  // read-only while "Off"
    ASSERT_TRUE(editor->UserChooses(kIdTimer1Switch, 1));
    for (int id : {1017, 1022, 1023, 1024}) EXPECT_FALSE(editor->control(id).readOnly);
    ASSERT_TRUE(editor->UserTypes(1017, u"5"));
    ASSERT_TRUE(editor->UserTypes(1024, u"45"));
    ASSERT_TRUE(editor->UserChooses(kIdTimer1Switch, 0));
    for (int id : {1017, 1022, 1023, 1024}) EXPECT_TRUE(editor->control(id).readOnly);
    EXPECT_EQ(Text(1017), u"5");
    EXPECT_EQ(Text(1024), u"45");

    ASSERT_TRUE(editor->UserChooses(kIdSerialSwitch, 1));
    // The serial lists are disabled as a whole, while the timer fields are made read-only, so each
    // group is checked through its own flag.
    for (int id : {1034, 1035, 1036, 1037}) EXPECT_TRUE(editor->control(id).enabled);
    // Letters start at index 10, so "Z" is 10 + 25 = 35. The file holds the same index.
    ASSERT_TRUE(editor->UserChooses(1034, 35));
    ASSERT_TRUE(editor->UserChooses(1037, 10));
    ASSERT_TRUE(editor->UserChooses(kIdSerialSwitch, 0));
    for (int id : {1034, 1035, 1036, 1037}) EXPECT_FALSE(editor->control(id).enabled);
    EXPECT_EQ(Selection(1034), 35);

    // Time Lapse runs the other way round: index 0 is "On".
    ASSERT_TRUE(editor->UserChooses(kIdTimeLapseSwitch, 0));
    EXPECT_FALSE(editor->control(1038).readOnly);
    ASSERT_TRUE(editor->UserTypes(1039, u"7"));
    ASSERT_TRUE(editor->UserChooses(kIdTimeLapseSwitch, 1));
    EXPECT_TRUE(editor->control(1038).readOnly);

    editor->UserClicks(kIdOk);
    const auto file = MenuFile();
    ASSERT_EQ(file.size(), 60u);
    EXPECT_EQ(file[8], 0);   // Timer1 "Off"
    EXPECT_EQ(file[20], 5);  // its times stay in the file
    EXPECT_EQ(file[23], 45);
    EXPECT_EQ(file[24], 0);   // Serial No. "Off"
    EXPECT_EQ(file[25], 35);  // "Z"
    EXPECT_EQ(file[28], 10);  // "A"
    EXPECT_EQ(file[10], 1);   // Time Lapse "Off"
    EXPECT_EQ(file[12], 7);
}

TEST_F(CameraEditorTest, KLWirelessSwitchLocksThePasswordWithoutReadingControls) {
    Open(14);
    EXPECT_FALSE(editor->UserTypes(1028, u"12"));
    ASSERT_TRUE(editor->UserChooses(1049, 1));
    EXPECT_FALSE(editor->control(1028).readOnly);
    // The password refuses a letter or a fifth character outright, so UserTypes returns false and
    // the text stays. Number fields differ: they take the text first and correct it afterwards.
    EXPECT_FALSE(editor->UserTypes(1028, u"12a"));
    EXPECT_FALSE(editor->UserTypes(1028, u"12345"));
    ASSERT_TRUE(editor->UserTypes(1028, u"12"));

    // An emptied number field is not read by this switch, so no message appears.
    ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u""));
    env.messages.Clear();
    ASSERT_TRUE(editor->UserChooses(1049, 0));
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_TRUE(editor->control(1028).readOnly);
    EXPECT_EQ(Text(1028), u"12");

    editor->UserClicks(kIdOk);
    const auto file = MenuFile();
    // The password is written even with the switch off: each digit as its own value, 1 and 2, not
    // as a character code, with zeros after them.
    ASSERT_EQ(file.size(), 60u);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 36, file.begin() + 41),
              (std::vector<std::uint8_t>{1, 2, 0, 0, 0}));
}

// At the end of the scale, 180 or 90 degrees, minutes must be 0, since any more would pass the
// limit. The correction is silent: 180 with 30 minutes becomes 180 with 0.
TEST_F(CameraEditorTest, KJCoordinateMinutesFollowTheDegrees) {
    Open(11);
    ASSERT_TRUE(editor->UserTypes(1058, u"30"));
    EXPECT_EQ(editor->settings().longitudeMinutes, 30);
    ASSERT_TRUE(editor->UserTypes(1056, u"180"));
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_EQ(Text(1056), u"180");
    EXPECT_EQ(Text(1058), u"0");
    // The rule also holds in the other order: with the degrees already at 180, seconds typed
    // afterwards go back to 0.
    ASSERT_TRUE(editor->UserTypes(1071, u"5"));
    EXPECT_EQ(Text(1071), u"0");

    ASSERT_TRUE(editor->UserTypes(1052, u"20"));
    ASSERT_TRUE(editor->UserTypes(1051, u"90"));
    EXPECT_EQ(Text(1052), u"0");
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_F(CameraEditorTest, ClockTextInThreeFormats) {
    env.clock.time = {2014, 5, 7, 13, 4, 9};
    Open(1);
    editor->UserClicks(kIdGetTime);
    EXPECT_EQ(Text(kIdSetClock), u"2014/05/07 13:04:09");
    // The clock stands still here, so only the order of the parts changes: index 0 puts the year
    // first, 1 the month, 2 the day.
    ASSERT_TRUE(editor->UserChooses(kIdDateFormat, 1));
    EXPECT_EQ(Text(kIdSetClock), u"05/07/2014 13:04:09");
    // A Date Format change captures the clock again.
    env.clock.time = {2014, 5, 7, 13, 4, 10};
    ASSERT_TRUE(editor->UserChooses(kIdDateFormat, 2));
    // Second 10 instead of 9 shows a new capture; merely rearranging the old text would have kept
    // 9.
    EXPECT_EQ(Text(kIdSetClock), u"07/05/2014 13:04:10");
    EXPECT_EQ(env.capturedClock.second, 10);
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_F(CameraEditorTest, OpeningAlwaysUsesTheFirstDateFormatAndCapturesTheClock) {
    env.clock.time = {2009, 12, 31, 23, 59, 58};
    // Opening alone fills the clock field, without Get Time. Only the year is moved into range;
    // month, day and time stay as the PC has them.
    Open(1);
    // A PC clock before the camera's range is captured as 2011.
    EXPECT_EQ(Text(kIdSetClock), u"2011/12/31 23:59:58");
    EXPECT_EQ(env.capturedClock.year, 2011);
}

// What the folder field shows is where the file goes, in every class: a typed folder counts
// at once, not only after the next read of the controls, and a redraw keeps it.
TEST_F(CameraEditorTest, GenerateWritesIntoTheTypedFolderInEveryClass) {
    for (int model : {1, 2, 6, 8, 11, 14}) {
        SCOPED_TRACE(model);
        // A second folder, apart from the fixture's own, so that a file written to the old place
        // would show up in HasMenuFile.
        TempFolder typed;
        Open(model);
        ASSERT_TRUE(editor->UserTypes(kIdFolder, typed.text()));
        ASSERT_TRUE(editor->UserClicks(kIdGetTime));  // redraws every field from the model
        EXPECT_EQ(Text(kIdFolder), typed.text());
        editor->UserClicks(kIdOk);
        EXPECT_FALSE(HasMenuFile());
        EXPECT_EQ(ReadBytes(typed.path() / "menu.dat").size(), 60u);
        EXPECT_EQ(env.messages.Texts().size(), 1u);
        EXPECT_NE(env.messages.Last().find(u"generated"), std::u16string::npos);
    }
}

TEST_F(CameraEditorTest, WhichUserActionsReadTheControls) {
    struct Case {
        const char* name;
        int model;
        std::function<void(CameraMenuEditor&)> act;
        bool reads;
    };
    // The id and index are captured by value because the action runs after choose has returned. A
    // failed ASSERT_TRUE inside leaves only the action, not the test.
    const auto choose = [](int id, int index) {
        return [=](CameraMenuEditor& e) { ASSERT_TRUE(e.UserChooses(id, index)); };
    };
    const Case cases[] = {
        {"camera mode", 1, choose(1013, 1), true},
        {"image size", 1, choose(1014, 1), true},
        {"timer1 switch", 1, choose(1025, 1), true},
        {"timer2 switch", 1, choose(1048, 1), true},
        {"timer2 switch KB", 2, choose(1052, 1), true},
        {"time lapse switch", 1, choose(1033, 0), true},
        {"serial switch", 1, choose(1032, 1), true},
        {"interval unit", 1, choose(1029, 0), true},
        {"number field", 1, [](CameraMenuEditor& e) { ASSERT_TRUE(e.UserTypes(1003, u"5")); },
         true},
        {"video size", 1, choose(1015, 1), false},
        {"picture number", 1, choose(1016, 1), false},
        {"time stamp", 1, choose(1026, 1), false},
        {"sense level", 1, choose(1027, 1), false},
        {"side pir", 1, choose(1028, 0), false},
        {"date format", 1, choose(1044, 1), false},
        {"beep sound", 8, choose(1042, 0), false},
        {"recycle", 11, choose(1081, 1), false},
        {"wireless switch", 14, choose(1049, 1), false},
        {"get time", 1, [](CameraMenuEditor& e) { ASSERT_TRUE(e.UserClicks(kIdGetTime)); }, false},
    };
    // An emptied Video Length fails every read with a message: a read shows as a message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.model);
        // Typing the empty text is itself a read and shows the message, so it is cleared before
        // the action under test.
        ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u""));
        env.messages.Clear();
        c.act(*editor);
        // Comparing the two booleans checks both directions: a missing read fails the case just as
        // an unwanted one does.
        EXPECT_EQ(
            env.messages.Texts() == std::vector<std::u16string>{u"Please enter a whole number."},
            c.reads);
    }
}

// Cancelling the choice changes nothing: the next Generate writes where it wrote before, and
// KL, which writes to the folder as typed, keeps a typed folder too.
TEST_F(CameraEditorTest, SelectCancelledKeepsTheFolder) {
    Open(1);
    ASSERT_TRUE(editor->UserClicks(kIdSelect));  // nothing scripted: cancelled
    EXPECT_EQ(Text(kIdFolder), folder.text());
    EXPECT_EQ(editor->settings().outputFolder, folder.text());
    // Enter does the same as Generate here, so the file shows which folder is in force.
    editor->UserPressesEnter();
    EXPECT_TRUE(HasMenuFile());

    Open(14);
    TempFolder typed;
    ASSERT_TRUE(editor->UserTypes(kIdFolder, typed.text()));
    ASSERT_TRUE(editor->UserClicks(kIdSelect));
    EXPECT_EQ(Text(kIdFolder), typed.text());
    editor->UserPressesEnter();
    EXPECT_EQ(typed.FileNames(), std::vector<std::string>{"menu.dat"});
}

TEST_F(CameraEditorTest, ChoicesWithoutRulesChangeOnlyTheirOwnValue) {
    Open(1);
    // With this field empty, any read would stop with a message before reaching later fields, so
    // the settings checked below can only have been stored by the choices themselves.
    ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u""));
    env.messages.Clear();
    for (int id : {1015, 1016, 1026, 1027}) ASSERT_TRUE(editor->UserChooses(id, 1));
    ASSERT_TRUE(editor->UserChooses(1028, 0));
    EXPECT_TRUE(env.messages.shown.empty());  // no read was made
    EXPECT_EQ(editor->settings().videoSize, 1);
    EXPECT_EQ(editor->settings().pictureNumber, 1);
    EXPECT_EQ(editor->settings().timeStamp, 1);
    EXPECT_EQ(editor->settings().senseLevel, 1);
    EXPECT_EQ(editor->settings().sidePir, 0);
    ASSERT_TRUE(editor->UserChooses(kIdImageSize, 1));  // Image Size reads the controls
    EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{u"Please enter a whole number."});
}

// The Exit button and cancelling the dialog are separate user actions that must end the same way.
TEST_F(CameraEditorTest, ExitEndsWithoutWriting) {
    Open(1);
    editor->UserClicks(kIdCancel);
    EXPECT_EQ(editor->end(), DialogEnd::Exit);
    EXPECT_FALSE(HasMenuFile());
    Open(11);
    editor->UserCancels();
    EXPECT_EQ(editor->end(), DialogEnd::Exit);
}

}  // namespace
}  // namespace quorvel::testing
