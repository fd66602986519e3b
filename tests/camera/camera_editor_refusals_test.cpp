// What the camera editors refuse to write: a clock typed into KJ or KL that names no real
// moment, and a folder that is empty or not a full path. Nothing is written then, and the
// file that was there stays as it was.

#include "camera/menu_record.hpp"
#include "camera_editor_fixture.hpp"
#include "common/files/output_path.hpp"
#include "common/utf.hpp"

namespace quorvel::testing {
namespace {

const std::vector<std::uint8_t> kOldFile(60, 0xAB);

TEST_F(CameraEditorTest, ATypedClockThatDoesNotExistIsRefused) {
    struct Case {
        std::u16string text;
        int dateFormat;
        ClockValueProblem problem;
    };
    const Case cases[] = {
        {u"2014/13/07 10:20:30", 0, {ClockField::Month, 13, 1, 12}},
        {u"2014/00/07 10:20:30", 0, {ClockField::Month, 0, 1, 12}},
        {u"2014/04/31 10:20:30", 0, {ClockField::Day, 31, 1, 30}},
        {u"29/02/2015 10:20:30", 2, {ClockField::Day, 29, 1, 28}},
        {u"02/30/2016 10:20:30", 1, {ClockField::Day, 30, 1, 29}},
        {u"2014/05/-3 10:20:30", 0, {ClockField::Day, -3, 1, 31}},
        // The day is judged in the year as typed: 2100 has no leap day.
        {u"2100/02/29 10:20:30", 0, {ClockField::Day, 29, 1, 28}},
        // A DDMMYY text read as YYMMDD, as after Default left the text unchanged.
        {u"07/05/2014 10:20:30", 0, {ClockField::Day, 2014, 1, 31}},
        {u"2014/05/07 25:20:30", 0, {ClockField::Hour, 25, 0, 23}},
        {u"2014/05/07 10:60:30", 0, {ClockField::Minute, 60, 0, 59}},
        {u"2014/05/07 10:20:60", 0, {ClockField::Second, 60, 0, 59}},
        // Only the hour is typed; the rest of the captured clock stays.
        {u"2014/05/07 24", 0, {ClockField::Hour, 24, 0, 23}},
    };
    const CapturedClock captured{30, 20, 10, 7, 5, 2014};
    for (int model : {11, 14}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(model);
            SCOPED_TRACE(ToUtf8(c.text));
            Open(model);
            WriteBytes(folder.path() / "menu.dat", kOldFile);
            ASSERT_TRUE(editor->UserChooses(kIdDateFormat, c.dateFormat));
            env.capturedClock = captured;
            ASSERT_TRUE(editor->UserTypes(kIdSetClock, c.text));
            ASSERT_TRUE(editor->UserTypes(kIdFolder, folder.text()));
            editor->UserClicks(kIdOk);
            EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{ImpossibleClockMessage(
                                                c.problem, Language::English)});
            EXPECT_EQ(MenuFile(), kOldFile);
            EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"menu.dat"});
            // Nothing of the refused text reaches the shared clock.
            EXPECT_EQ(env.capturedClock.month, captured.month);
            EXPECT_EQ(env.capturedClock.day, captured.day);
            EXPECT_EQ(env.capturedClock.hour, captured.hour);
            EXPECT_EQ(env.capturedClock.year, captured.year);
        }
    }
}

// A leap day typed in a year the camera cannot hold is a real date: it is taken, and the
// camera gets the nearest date of its own years (2031 has no 29 February).
TEST_F(CameraEditorTest, ATypedLeapDayIsJudgedInTheYearAsTyped) {
    struct Case {
        std::u16string text;
        int dateFormat;
        std::vector<std::uint8_t> clockBytes;  // bytes 14..19: year - 2010, month, day, time
    };
    const Case cases[] = {
        {u"2032/02/29 10:20:30", 0, {21, 2, 28, 10, 20, 30}},
        {u"29/02/2032 10:20:30", 2, {21, 2, 28, 10, 20, 30}},
        {u"02/29/2004 01:02:03", 1, {0, 2, 28, 1, 2, 3}},
        {u"2028/02/29 10:20:30", 0, {18, 2, 29, 10, 20, 30}},
    };
    for (int model : {11, 14}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(model);
            SCOPED_TRACE(ToUtf8(c.text));
            Open(model);
            ASSERT_TRUE(editor->UserChooses(kIdDateFormat, c.dateFormat));
            ASSERT_TRUE(editor->UserTypes(kIdSetClock, c.text));
            ASSERT_TRUE(editor->UserTypes(kIdFolder, folder.text()));
            editor->UserClicks(kIdOk);
            EXPECT_EQ(env.messages.Texts(),
                      std::vector<std::u16string>{u"Camera menu configuration file is generated"});
            const auto file = MenuFile();
            ASSERT_EQ(file.size(), 60u);
            EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 14, file.begin() + 20),
                      c.clockBytes);
        }
    }
}

// On 29 February of a year the camera cannot hold, Get Time shows a date the camera has, and
// Generate takes it: typed back in KJ and KL, as captured in the other classes.
TEST_F(CameraEditorTest, GetTimeOnALeapDayOutsideTheCameraYears) {
    for (const LocalTime now :
         {LocalTime{2032, 2, 29, 10, 20, 30}, LocalTime{2008, 2, 29, 10, 20, 30}}) {
        const int year = now.year > 2031 ? 2031 : 2011;
        for (int model : {1, 2, 6, 8, 11, 14}) {
            SCOPED_TRACE(model);
            SCOPED_TRACE(now.year);
            Open(model);
            env.clock.time = now;
            ASSERT_TRUE(
                editor->UserChooses(kIdDateFormat, 2));  // a Date Format change captures too
            EXPECT_EQ(Text(kIdSetClock), u"28/02/" + FromUtf8(std::to_string(year)) + u" 10:20:30");
            ASSERT_TRUE(editor->UserClicks(kIdGetTime));
            EXPECT_EQ(Text(kIdSetClock), u"28/02/" + FromUtf8(std::to_string(year)) + u" 10:20:30");
            ASSERT_TRUE(editor->UserTypes(kIdFolder, folder.text()));
            ASSERT_TRUE(
                editor->UserTypes(kIdVideoLength, u"45"));  // the other classes read the folder
            env.messages.Clear();
            editor->UserClicks(kIdOk);
            ASSERT_EQ(env.messages.shown.size(), 1u);
            EXPECT_NE(env.messages.Last().find(u"generated"), std::u16string::npos)
                << ToUtf8(env.messages.Last());
            const auto file = MenuFile();
            ASSERT_EQ(file.size(), 60u);
            EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 14, file.begin() + 17),
                      (std::vector<std::uint8_t>{static_cast<std::uint8_t>(year - 2010), 2, 28}));
        }
    }
}

TEST_F(CameraEditorTest, TheClockRefusalInChinese) {
    Open(14, Language::Chinese);
    ASSERT_TRUE(editor->UserTypes(kIdSetClock, u"2014/05/07 10:20:61"));
    ASSERT_TRUE(editor->UserTypes(kIdFolder, folder.text()));
    editor->UserClicks(kIdOk);
    EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{u"设置时间：秒 61 超出 0..59 "
                                                                u"的范围，未生成文件。"});
    EXPECT_FALSE(HasMenuFile());
}

TEST_F(CameraEditorTest, DefaultBringsATypedClockIntoItsNewDateFormat) {
    for (int model : {11, 14}) {
        SCOPED_TRACE(model);
        Open(model);
        ASSERT_TRUE(editor->UserChooses(kIdDateFormat, 2));
        ASSERT_TRUE(editor->UserTypes(kIdSetClock, u"25/12/2020 01:02:03"));
        editor->UserClicks(kIdDefault);
        EXPECT_EQ(Selection(kIdDateFormat), 0);
        EXPECT_EQ(Text(kIdSetClock), u"2020/12/25 01:02:03");
        // And the text Default shows is what the next Generate writes.
        env.messages.Clear();
        ASSERT_TRUE(editor->UserTypes(kIdFolder, folder.text()));
        editor->UserClicks(kIdOk);
        const auto file = MenuFile();
        ASSERT_EQ(file.size(), 60u);
        EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 14, file.begin() + 20),
                  (std::vector<std::uint8_t>{10, 12, 25, 1, 2, 3}));
    }
}

// A folder typed by hand counts at once in every class, for Generate and Default alike.
// Default still resets the screen: only its file is refused, as with a folder that does not
// exist.
TEST_F(CameraEditorTest, AnEmptyOrRelativeFolderIsRefusedAtGenerateAndDefault) {
    const std::filesystem::path root = std::filesystem::path("/") / "menu.dat";
    const bool rootHadMenu = std::filesystem::exists(root);
    for (const std::u16string typed : {u"", u"card", u"./"}) {
        for (int model : {1, 2, 6, 8, 11, 14}) {
            SCOPED_TRACE(model);
            SCOPED_TRACE(ToUtf8(typed));
            Open(model);
            ASSERT_TRUE(editor->UserTypes(kIdFolder, typed));
            ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u"45"));
            env.messages.Clear();
            const auto check = CheckTypedFolder(typed, Language::English);
            const std::u16string expected = check ? u"(not refused)" : check.failure();

            editor->UserClicks(kIdOk);
            EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{expected});
            editor->UserClicks(kIdDefault);
            EXPECT_EQ(env.messages.Texts(), (std::vector<std::u16string>{expected, expected}));
            EXPECT_EQ(Text(kIdVideoLength), u"10");  // the screen is reset all the same
            EXPECT_EQ(editor->settings().videoLengthSeconds, 10);
            EXPECT_FALSE(std::filesystem::exists("card"));
            EXPECT_FALSE(std::filesystem::exists("menu.dat"));
            EXPECT_EQ(std::filesystem::exists(root), rootHadMenu);
            EXPECT_TRUE(editor->IsRunning());
        }
    }
}

// A value typed while an earlier field fails its check is taken in by a later read that runs
// another field's rule, not its own. Generate refuses it rather than write a file that Read
// would refuse.
TEST_F(CameraEditorTest, AValueThatSkippedItsRuleIsRefusedAtGenerate) {
    struct Case {
        int model;
        std::vector<std::pair<int, std::u16string>> typed;  // while Video Length is empty
        std::u16string value;
    };
    const Case cases[] = {
        {1, {{1003, u"0"}}, u"Interval 0 Min"},
        {8, {{1003, u"0"}}, u"Interval 0 Min"},
        {11, {{1058, u"30"}, {1056, u"180"}}, u"Longitude Min 30"},
        {6, {{1023, u"24"}}, u"Timer Stop Hour 24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model);
        WriteBytes(folder.path() / "menu.dat", kOldFile);
        ASSERT_TRUE(
            editor->UserChooses(kIdTimer1Switch, 1));  // Timer1 on: its fields can be typed into
        ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u""));
        for (const auto& [id, text] : c.typed) ASSERT_TRUE(editor->UserTypes(id, text));
        ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u"20"));  // this read takes them in
        ASSERT_TRUE(editor->UserTypes(kIdFolder, folder.text()));
        env.messages.Clear();
        editor->UserClicks(kIdOk);
        EXPECT_EQ(env.messages.Texts(),
                  std::vector<std::u16string>{DisallowedValueMessage(c.value, Language::English)});
        EXPECT_EQ(MenuFile(), kOldFile);
    }
}

TEST_F(CameraEditorTest, KDAndKFDefaultTurnAKeptZeroSecondsIntoOneMinute) {
    for (int model : {6, 9, 8}) {
        SCOPED_TRACE(model);
        Open(model);
        ASSERT_TRUE(editor->UserChooses(kIdIntervalUnit, 0));  // "Sec"
        ASSERT_TRUE(editor->UserTypes(kIdIntervalValue, u"0"));
        editor->UserClicks(kIdDefault);
        EXPECT_EQ(Selection(kIdIntervalUnit), 1);
        EXPECT_EQ(Text(kIdIntervalValue), u"1");
        EXPECT_EQ(editor->settings().intervalValue, 1);
        editor->UserClicks(kIdOk);
        EXPECT_EQ(MenuFile()[6], 1);  // one minute
    }
    // A kept value that is one already stays as it is.
    Open(6);
    ASSERT_TRUE(editor->UserChooses(kIdIntervalUnit, 0));
    ASSERT_TRUE(editor->UserTypes(kIdIntervalValue, u"30"));
    editor->UserClicks(kIdDefault);
    EXPECT_EQ(Text(kIdIntervalValue), u"30");
}

}  // namespace
}  // namespace quorvel::testing
