// Generate and Default of the camera editors: which file, which bytes, which message.

#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "camera_editor_fixture.hpp"
#include "common/dialog/framework_texts.hpp"
#include "common/files/output_path.hpp"
#include "common/utf.hpp"

namespace quorvel::testing {
namespace {

using C = CameraEditorClass;

// Copies a record into a byte vector, the type in which a written file is read back, so that file
// and expected record can be compared whole with EXPECT_EQ.
std::vector<std::uint8_t> Bytes(const RecordBlock& record) {
    return {record.begin(), record.end()};
}

// Pins a complete 60-byte file as literal hex, so a change in the encoder shows up here even where
// a test that builds its expectation with EncodeMenuRecord would move along with it. Bytes 14 to
// 19 hold the clock: 04 05 07 0A 14 1E is 2010 + 4, May, day 7, 10:20:30. Byte 29 is the language
// byte, 3 for German, and the file ends in CR LF.
TEST_F(CameraEditorTest, GenerateWritesTheWorkedExample) {
    Open(1, Language::German);  // German
    editor->UserClicks(kIdOk);
    EXPECT_EQ(ToHex(MenuFile()),
              "00 00 00 00 09 00 01 00 00 01 01 00 00 00 04 05 07 0A 14 1E "
              "00 00 00 00 00 00 00 00 00 03 "
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "01 00 00 00 00 9B B8 0D 0A");
    EXPECT_EQ(
        env.messages.Texts(),
        std::vector<std::u16string>{u"Die Einstellungsdatei für das Kameramenü wurde erstellt"});
    // The written file's full path, under the message.
    EXPECT_EQ(env.messages.shown.back().detail, (folder.path() / "menu.dat").u16string());
    EXPECT_TRUE(editor->IsRunning());
}

TEST_F(CameraEditorTest, EnterGeneratesWithoutReadingTheControls) {
    Open(6);
    ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u""));  // would fail a read
    env.messages.Clear();
    // Enter writes the settings the editor already holds. The emptied length field therefore
    // raises no "Please enter a whole number.", the message Default shows for the same input, and
    // the success text must be the only one.
    editor->UserPressesEnter();
    EXPECT_EQ(env.messages.Texts(),
              std::vector<std::u16string>{u"Camera menu configuration file is generated"});
    EXPECT_EQ(MenuFile()[9], 1);  // KD
    EXPECT_TRUE(editor->IsRunning());
}

TEST_F(CameraEditorTest, GenerateMessagePerClass) {
    struct Case {
        int model;
        Language language;
        std::u16string message;
    };
    // Only the English text depends on the class: models 2 and 8, the KB and KF editors, leave out
    // "Camera menu", while in Chinese models 2 and 14 share one text.
    const Case cases[] = {
        {1, Language::English, u"Camera menu configuration file is generated"},
        {2, Language::English, u"Configuration file is generated"},
        {6, Language::English, u"Camera menu configuration file is generated"},
        {8, Language::English, u"Configuration file is generated"},
        {11, Language::English, u"Camera menu configuration file is generated"},
        {14, Language::English, u"Camera menu configuration file is generated"},
        {2, Language::Chinese, u"相机菜单设置文件已经生成"},
        {14, Language::Chinese, u"相机菜单设置文件已经生成"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model, c.language);
        editor->UserClicks(kIdOk);
        EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{c.message});
        EXPECT_EQ(MenuFile().size(), 60u);
    }
}

TEST_F(CameraEditorTest, ChineseRequestedOnAnotherSystemRunsInEnglishWithLanguageByteOne) {
    // The editor is built by hand instead of through Open, because the application state has to be
    // replaced and language 1 restored before the constructor runs. With false passed in, the
    // restored Chinese falls back to English on screen.
    env.app = AppState(false);
    env.app.RestoreLanguage(1);
    ASSERT_EQ(env.app.language(), Language::English);
    editor = std::make_unique<CameraMenuEditor>(env.Context());
    // The answer must be queued before Select is clicked, since the click takes its folder from
    // this queue.
    env.folders.answers.push_back(folder.text());
    editor->UserClicks(kIdSelect);
    EXPECT_EQ(Text(1005), u"Image Size");
    editor->UserClicks(kIdOk);
    // The file keeps the language that was asked for, 1, although labels and messages are English;
    // an ordinary English run writes 2, as DefaultPerClass expects.
    EXPECT_EQ(MenuFile()[29], 1);
    EXPECT_EQ(env.messages.Last(), u"Camera menu configuration file is generated");
}

TEST_F(CameraEditorTest, TypedClockAndFolderTakeEffectAtOnceInKJAndKL) {
    // A part the text does not supply keeps its captured value: "2016/09" changes year and month
    // only and leaves day 7 and 10:20:30, and "not a clock" changes nothing. The year byte is the
    // year minus 2010, held to 0..21, so 2050 is stored as 21 and 2005 as 0, and the captured
    // clock itself becomes 2031 or 2010.
    struct Case {
        std::u16string text;
        int dateFormat;
        std::vector<std::uint8_t> clockBytes;  // bytes 14..19
        // Year left in env.capturedClock after Generate, which shows that the typed text changes
        // the shared clock and not just the bytes of one file.
        int capturedYear;
    };
    // The captured clock is 7 May 2014 10:20:30.
    const Case cases[] = {
        {u"07/05/2014 10:20:30", 2, {4, 5, 7, 10, 20, 30}, 2014},
        {u"12/25/2020 01:02:03", 1, {10, 12, 25, 1, 2, 3}, 2020},
        {u"not a clock", 0, {4, 5, 7, 10, 20, 30}, 2014},
        {u"2050/01/02 03:04:05", 0, {21, 1, 2, 3, 4, 5}, 2031},
        {u"2005/01/02 03:04:05", 0, {0, 1, 2, 3, 4, 5}, 2010},
        {u"2016/09", 0, {6, 9, 7, 10, 20, 30}, 2016},
        {u"29/02/2016 23:59:59", 2, {6, 2, 29, 23, 59, 59}, 2016},  // a leap day
    };
    for (int model : {11, 14}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(model);
            SCOPED_TRACE(c.dateFormat);
            // A fresh folder for each case, so the bytes read back cannot come from an earlier
            // one.
            TempFolder typed;
            Open(model);
            env.capturedClock = CapturedClock{30, 20, 10, 7, 5, 2014};
            // The format is chosen before the text is typed because it decides the order of the
            // parts: 07/05/2014 is 7 May under format 2, and 12/25/2020 is 25 December under
            // format 1.
            ASSERT_TRUE(editor->UserChooses(kIdDateFormat, c.dateFormat));
            // Set again so that the bytes expected for missing parts rest on this clock, whatever
            // choosing the format did to it.
            env.capturedClock = CapturedClock{30, 20, 10, 7, 5, 2014};
            ASSERT_TRUE(editor->UserTypes(kIdSetClock, c.text));
            ASSERT_TRUE(editor->UserTypes(kIdFolder, typed.text()));
            editor->UserClicks(kIdOk);
            const auto file = ReadBytes(typed.path() / "menu.dat");
            ASSERT_EQ(file.size(), 60u);
            EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 14, file.begin() + 20),
                      c.clockBytes);
            EXPECT_EQ(env.capturedClock.year, c.capturedYear);
            // The fixture's own folder must get no file: the typed path counts without a click on
            // Select.
            EXPECT_FALSE(HasMenuFile());
        }
    }
}

TEST_F(CameraEditorTest, OtherClassesIgnoreTheClockField) {
    Open(1);
    EXPECT_FALSE(editor->UserTypes(kIdSetClock, u"2020/01/01 00:00:00"));  // read-only
    editor->UserClicks(kIdOk);
    // The refused text leaves the captured clock in place, so the year byte stays 4 for 2014; the
    // typed 2020 would have given 10.
    EXPECT_EQ(MenuFile()[14], 4);
}

TEST_F(CameraEditorTest, KLGenerateTakesThePasswordField) {
    Open(14);
    // The switch comes first because it unlocks the password field; typing into it while it is
    // read-only would be refused and the next ASSERT would end the test.
    ASSERT_TRUE(editor->UserChooses(1049, 1));
    ASSERT_TRUE(editor->UserTypes(1028, u"3579"));
    ASSERT_TRUE(editor->UserChooses(kIdDateFormat, 1));
    editor->UserClicks(kIdOk);
    const auto file = MenuFile();
    // The four digits are stored in bytes 36 to 39 as numbers, not as characters: "3579" becomes
    // 3, 5, 7, 9. The end of the range is exclusive, so byte 40 is the last one compared.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 36, file.begin() + 41),
              (std::vector<std::uint8_t>{3, 5, 7, 9, 1}));
    EXPECT_EQ(file[48], 1);  // KL stores the date format
}

// Every setting moved away from its opening and factory values where the class allows it.
void EditEverything(CameraMenuEditor& e, const CameraVariant& v) {
    // Return values are ignored here, so a choice that a class refuses is skipped without stopping
    // the caller. A test that depends on one particular edit has to check it itself, as
    // DefaultPerClass does with the clock text.
    e.UserChooses(kIdCameraMode, 2);
    // The size lists need not have three entries, so the index is wrapped to stay in range: 2 in a
    // list of three or more, but 0 in a list of two.
    e.UserChooses(kIdImageSize, 2 % static_cast<int>(e.control(kIdImageSize).items.size()));
    e.UserChooses(kIdVideoSize, 2 % static_cast<int>(e.control(kIdVideoSize).items.size()));
    e.UserChooses(kIdPictureNumber, 2);
    e.UserChooses(kIdTimeStamp, 1);
    e.UserChooses(kIdSenseLevel, 3);
    e.UserTypes(kIdVideoLength, u"45");
    e.UserTypes(kIdIntervalValue, u"17");
    e.UserChooses(kIdDateFormat, 2);
    // Each switch is turned on before its fields are typed into, since they are read-only while it
    // is off. The Timer2 ids come from the variant because they differ by class: the switch is
    // 1048 in KA and 1052 in KB.
    e.UserChooses(kIdTimer1Switch, 1);
    e.UserTypes(1017, u"5");
    e.UserChooses(v.timer2.switchId, 1);
    e.UserTypes(v.timer2.startHourId, u"7");
    e.UserTypes(v.timer2.stopMinuteId, u"8");
    // Time Lapse has "Off" as entry 1, so 0 turns it on here, while 1 turns on the timers and the
    // serial switch.
    e.UserChooses(kIdTimeLapseSwitch, 0);
    e.UserTypes(1038, u"11");
    e.UserChooses(kIdSerialSwitch, 1);
    // 35 is the last of the 36 entries in a serial list, far from the 0 that Default must bring
    // back.
    e.UserChooses(1034, 35);
}

TEST_F(CameraEditorTest, DefaultPerClass) {
    struct Case {
        int model;
        bool fixedRecord;
        int dateFormat;  // on screen after Default
        std::u16string interval;
        std::u16string timer2Hour;
        std::u16string clockText;  // in the date format Default leaves
    };
    // The fixed clock reads 7 May 2014 10:20:30; the edit chose DDMMYY.
    const std::u16string ddmmyy = u"07/05/2014 10:20:30";
    const std::u16string yymmdd = u"2014/05/07 10:20:30";
    // Default does not treat the classes alike. KA encodes the reset settings and keeps the date
    // format; KB, KJ and KL write the fixed factory record and go back to YYMMDD; KD and KF write
    // that same record yet leave the edited interval 17 and Timer2 hour 7 on screen, so there the
    // file does not follow what the window shows.
    const Case cases[] = {
        {1, false, 2, u"1", u"0", ddmmyy}, {2, true, 0, u"1", u"0", yymmdd},
        {6, true, 2, u"17", u"7", ddmmyy}, {8, true, 2, u"17", u"7", ddmmyy},
        {11, true, 0, u"1", u"0", yymmdd}, {14, true, 0, u"1", u"0", yymmdd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model);
        const CameraVariant& v = editor->variant();
        EditEverything(*editor, v);
        // Proves that the edit took effect before Default runs; without it a row expecting YYMMDD
        // could pass on a format that had never changed.
        ASSERT_EQ(Text(kIdSetClock), ddmmyy);
        env.messages.Clear();

        editor->UserClicks(kIdDefault);
        EXPECT_EQ(
            env.messages.Texts(),
            std::vector<std::u16string>{u"Camera menu factory settings file has been generated"});
        EXPECT_EQ(env.messages.shown.back().detail, (folder.path() / "menu.dat").u16string());
        EXPECT_EQ(Selection(kIdDateFormat), c.dateFormat);
        EXPECT_EQ(Text(kIdSetClock), c.clockText);
        EXPECT_EQ(Text(kIdIntervalValue), c.interval);
        EXPECT_EQ(Text(v.timer2.startHourId), c.timer2Hour);
        EXPECT_EQ(Text(kIdVideoLength), u"10");
        EXPECT_EQ(Text(1017), u"0");
        EXPECT_EQ(Text(1038), u"0");
        EXPECT_EQ(Selection(kIdCameraMode), 0);
        EXPECT_EQ(Selection(kIdIntervalUnit), 1);
        EXPECT_EQ(Selection(1034), 0);
        // All four switches "Off", their fields locked.
        EXPECT_EQ(Selection(kIdTimer1Switch), 0);
        EXPECT_EQ(Selection(v.timer2.switchId), 0);
        EXPECT_EQ(Selection(kIdTimeLapseSwitch), 1);
        EXPECT_EQ(Selection(kIdSerialSwitch), 0);
        EXPECT_TRUE(editor->control(1017).readOnly);
        EXPECT_TRUE(editor->control(v.timer2.startHourId).readOnly);
        EXPECT_TRUE(editor->control(1038).readOnly);
        EXPECT_FALSE(editor->control(1034).enabled);

        if (c.fixedRecord) {
            // FixedFactoryRecord takes no arguments, so the language, the clock and the values on
            // screen have no part in this file.
            EXPECT_EQ(MenuFile(), Bytes(FixedFactoryRecord()));
        } else {
            const auto file = MenuFile();
            // The 2 and 0 are the language byte for English and the TV mode byte. The single-byte
            // checks below rest on literals, so an error shared by the encoder and this
            // expectation would still be noticed.
            EXPECT_EQ(file, Bytes(EncodeMenuRecord(C::CQuorvelCameraMenu, editor->settings(),
                                                   env.capturedClock, 2, 0)));
            EXPECT_EQ(file[1], 1);  // factory Image Size
            EXPECT_EQ(file[2], 1);  // factory Video Size
            EXPECT_EQ(file[6], 1);  // 1 minute
            EXPECT_EQ(file[20], 0);
        }
    }
}

TEST_F(CameraEditorTest, DefaultKeepsOrResetsTheExtras) {
    // KB: Beep Sound and Side PIR back to factory (Side PIR "Off" for model 10), SD Cycle kept.
    for (auto [model, sidePir] : {std::pair{2, 1}, std::pair{10, 0}}) {
        Open(model);
        editor->UserChooses(1042, 0);
        editor->UserChooses(1046, 1);
        // Picks the opposite of the model's factory value, 1 for model 10 and 0 for model 2, so
        // the reset has something to undo.
        editor->UserChooses(1028, model == 10 ? 1 : 0);
        editor->UserClicks(kIdDefault);
        EXPECT_EQ(Selection(1042), 1);
        EXPECT_EQ(Selection(1046), 1);
        EXPECT_EQ(Selection(1028), sidePir);
    }
    // KF: Beep Sound and SD Cycle kept.
    Open(8);
    editor->UserChooses(1042, 0);
    editor->UserChooses(1046, 1);
    editor->UserClicks(kIdDefault);
    EXPECT_EQ(Selection(1042), 0);
    EXPECT_EQ(Selection(1046), 1);
    // KJ: coordinates, directions and Recycle kept; Side PIR back to "On".
    Open(11);
    editor->UserChooses(1081, 1);
    editor->UserChooses(1055, 1);
    editor->UserTypes(1056, u"120");
    editor->UserChooses(1028, 0);
    editor->UserClicks(kIdDefault);
    EXPECT_EQ(Selection(1081), 1);
    EXPECT_EQ(Selection(1055), 1);
    EXPECT_EQ(Text(1056), u"120");
    EXPECT_EQ(Selection(1028), 1);
    // The kept 120 and the chosen direction stay on screen only; the file is the same fixed record
    // that KB, KD, KF and KL write on Default.
    EXPECT_EQ(MenuFile(), Bytes(FixedFactoryRecord()));
}

TEST_F(CameraEditorTest, KLDefaultRestoresTheConfiguredPassword) {
    // Set before Open, because the editor opens with the configured password. Default must then
    // return to 2468, not to an empty field.
    env.configuration.defaultWirelessPassword = u"2468";
    Open(14);
    editor->UserChooses(1049, 1);
    editor->UserTypes(1028, u"11");
    editor->UserClicks(kIdDefault);
    EXPECT_EQ(Selection(1049), 0);
    EXPECT_EQ(Text(1028), u"2468");
    EXPECT_TRUE(editor->control(1028).readOnly);
    // The held settings are checked as well as the field, since Enter writes from the settings
    // without reading the controls.
    EXPECT_EQ(editor->settings().wirelessPassword, u"2468");
}

TEST_F(CameraEditorTest, DefaultMessageInChinese) {
    struct Case {
        int model;
        std::u16string message;
    };
    // The whole text is compared, leading space included: models 2 and 8 show it without the
    // space, the other four with it.
    const Case cases[] = {
        {1, u" 相机菜单出厂设置文件已经生成"},  {2, u"相机菜单出厂设置文件已经生成"},
        {6, u" 相机菜单出厂设置文件已经生成"},  {8, u"相机菜单出厂设置文件已经生成"},
        {11, u" 相机菜单出厂设置文件已经生成"}, {14, u" 相机菜单出厂设置文件已经生成"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model, Language::Chinese);
        editor->UserClicks(kIdDefault);
        EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{c.message});
    }
}

// Default writes where the folder field says, even when its read fails before the folder.
TEST_F(CameraEditorTest, DefaultWritesToTheTypedFolder) {
    TempFolder typed;
    Open(1);
    ASSERT_TRUE(editor->UserTypes(kIdFolder, typed.text()));
    ASSERT_TRUE(editor->UserTypes(kIdVideoLength, u""));  // the read will fail at the first binding
    env.messages.Clear();
    editor->UserClicks(kIdDefault);
    // The failed read is shown and Default still resets and writes.
    EXPECT_EQ(env.messages.Texts(), (std::vector<std::u16string>{
                                        u"Please enter a whole number.",
                                        u"Camera menu factory settings file has been generated"}));
    EXPECT_FALSE(HasMenuFile());
    EXPECT_EQ(ReadBytes(typed.path() / "menu.dat").size(), 60u);
    EXPECT_EQ(Text(kIdVideoLength), u"10");
}

TEST_F(CameraEditorTest, GenerateIntoAFolderThatCannotBeWritten) {
    for (int model : {1, 2, 11}) {
        SCOPED_TRACE(model);
        Open(model);
        // A full-length file of 0xAB plays the part of an earlier menu.dat. With the failure
        // injected at the rename step, both Generate and Default must leave these old contents
        // untouched.
        const std::vector<std::uint8_t> old(60, 0xAB);
        WriteBytes(folder.path() / "menu.dat", old);
        env.files.FailAt(FileStep::Rename, u"menu.dat");

        editor->UserClicks(kIdOk);
        const std::u16string path = OutputPath(folder.text(), u"menu.dat");
        EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{FileErrorMessage(
                                            path, u"Injected failure", Language::English)});
        // Checks the name apart from FileErrorMessage, which also builds the expected text above
        // and could drop the path without that comparison failing.
        EXPECT_NE(env.messages.Last().find(u"menu.dat"), std::u16string::npos);
        EXPECT_EQ(MenuFile(), old);

        env.messages.Clear();
        editor->UserClicks(kIdDefault);
        EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{FileErrorMessage(
                                            path, u"Injected failure", Language::English)});
        EXPECT_EQ(MenuFile(), old);
        // Only menu.dat may remain: a leftover working file from either failed write would show up
        // in this listing.
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"menu.dat"});
        EXPECT_TRUE(editor->IsRunning());
        // This and the removal below undo the round, so that the next model starts with file steps
        // that work and an empty folder.
        env.files.Heal();
        std::filesystem::remove(folder.path() / "menu.dat");
    }
}

TEST_F(CameraEditorTest, GenerateIntoAMissingFolderNamesTheFileInChinese) {
    Open(6, Language::Chinese);
    const std::u16string missing = folder.text() + u"/missing";
    env.folders.answers.push_back(missing);
    editor->UserClicks(kIdSelect);
    editor->UserClicks(kIdOk);
    ASSERT_EQ(env.messages.shown.size(), 1u);
    const std::u16string message = env.messages.Last();
    const std::u16string path = OutputPath(missing, u"menu.dat");
    // rfind from position 0 can match only at the start, so this is a prefix test; the empty cause
    // leaves just the part of the message that comes before the cause.
    EXPECT_EQ(message.rfind(FileErrorMessage(path, u"", Language::Chinese), 0), 0u);
    // The cause in the interface language, with what to do; not the system's English words.
    EXPECT_NE(message.find(u"（文件夹或文件不存在）"), std::u16string::npos) << ToUtf8(message);
    EXPECT_EQ(env.messages.shown[0].detail,
              u"请选择一个已存在的文件夹；如果它在存储卡上，请检查存储卡是否已插入。");
    // Generate reports the missing folder and does not create it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

TEST_F(CameraEditorTest, ALongChosenFolderWorksAndLaterFieldsAreStillRead) {
    Open(1);
    std::filesystem::path deep = folder.path();
    while (deep.u16string().size() <= 120) deep /= "a-rather-long-folder-name";
    // The loop appends names until the path exceeds 120 characters, well past the field's limit of
    // 80. That limit holds for typing; a folder chosen in the dialog must reach the field whole,
    // or the file would not land in it.
    std::filesystem::create_directories(deep);
    env.folders.answers.push_back(deep.u16string());
    editor->UserClicks(kIdSelect);
    EXPECT_EQ(Text(kIdFolder), deep.u16string());

    editor->UserChooses(1048, 1);    // Timer2 on
    editor->UserTypes(1047, u"45");  // Timer2 stop minute, bound after the folder
    editor->UserClicks(kIdOk);
    EXPECT_EQ(env.messages.Texts(),
              std::vector<std::u16string>{u"Camera menu configuration file is generated"});
    const auto bytes = ReadBytes(deep / "menu.dat");
    ASSERT_EQ(bytes.size(), 60u);
    // Byte 31 is the Timer2 switch and byte 35 its stop minute, stored as plain 45. A read that
    // stopped at the long path would never reach that minute.
    EXPECT_EQ(bytes[31], 1);
    EXPECT_EQ(bytes[35], 45);
    EXPECT_EQ(editor->control(kIdFolder).textLimit, 80);  // typing stays limited
}

TEST_F(CameraEditorTest, GeneratesIntoAFolderNamedBeyondAscii) {
    Open(1);
    // The u8 prefix makes the path from UTF-8 whatever character set the system uses, and
    // u16string() hands the same name to the editor as UTF-16.
    const std::filesystem::path chosen = folder.path() / std::filesystem::path(u8"Données 相机");
    std::filesystem::create_directory(chosen);
    env.folders.answers.push_back(chosen.u16string());
    editor->UserClicks(kIdSelect);
    editor->UserClicks(kIdOk);
    EXPECT_EQ(env.messages.Texts(),
              std::vector<std::u16string>{u"Camera menu configuration file is generated"});
    EXPECT_EQ(ReadBytes(chosen / "menu.dat").size(), 60u);
}

}  // namespace
}  // namespace quorvel::testing
