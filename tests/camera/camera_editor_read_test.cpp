// Read in the camera editors: the folder's menu.dat shown in the fields, or a message and
// no change.

#include <gtest/gtest.h>

#include <filesystem>

#include "camera/camera_editor_fixture.hpp"
#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "common/crc16.hpp"
#include "common/files/output_path.hpp"
#include "common/utf.hpp"
#include "support/control_snapshot.hpp"

namespace quorvel {
namespace {

using testing::ReadBytes;
using testing::Snapshot;
using testing::WriteBytes;

class CameraEditorReadTest : public testing::CameraEditorTest {
  protected:
    bool LastSays(std::u16string_view part) {
        return env.messages.Last().find(part) != std::u16string::npos;
    }
};

// Models of every class; the settings are changed through the window, written, changed
// again, and Read must bring back what was written.
TEST_F(CameraEditorReadTest, ReadShowsTheFileAndGenerateWritesItAgain) {
    for (int model : {1, 2, 6, 8, 11, 14}) {
        SCOPED_TRACE(model);
        Open(model);
        CameraMenuEditor& e = *editor;
        const CameraVariant& v = e.variant();
        ASSERT_TRUE(e.UserChooses(kIdCameraMode, 2));     // Mode
        ASSERT_TRUE(e.UserTypes(kIdVideoLength, u"37"));  // Video Length
        ASSERT_TRUE(e.UserChooses(kIdTimer1Switch, 1));   // Timer1 on
        ASSERT_TRUE(e.UserTypes(1017, u"6"));
        if (v.passwordId != 0) {
            ASSERT_TRUE(e.UserChooses(1049, 1));  // Wireless on unlocks the password
            ASSERT_TRUE(e.UserTypes(v.passwordId, u"3051"));
        }
        if (v.clockFromFields) env.folders.answers.clear();
        e.UserPressesEnter();
        const std::vector<std::uint8_t> written = MenuFile();
        const CameraSettings settings = e.settings();

        ASSERT_TRUE(e.UserChooses(kIdCameraMode, 0));
        ASSERT_TRUE(e.UserTypes(kIdVideoLength, u"12"));
        ASSERT_TRUE(e.UserChooses(kIdTimer1Switch, 0));
        if (v.passwordId != 0) {
            ASSERT_TRUE(e.UserTypes(v.passwordId, u"1111"));
            ASSERT_TRUE(e.UserChooses(1049, 0));
        }
        env.messages.Clear();

        ASSERT_TRUE(e.UserClicks(kIdRead));
        EXPECT_TRUE(LastSays(u"menu.dat")) << ToUtf8(env.messages.Last());
        EXPECT_EQ(Selection(kIdCameraMode), 2);
        EXPECT_EQ(Text(kIdVideoLength), u"37");
        EXPECT_EQ(Selection(kIdTimer1Switch), 1);
        EXPECT_FALSE(e.control(1017).readOnly);  // the switch's rule ran
        if (v.passwordId != 0) {
            EXPECT_EQ(Text(v.passwordId), u"3051");
            EXPECT_FALSE(e.control(v.passwordId).readOnly);
            EXPECT_TRUE(e.control(v.passwordId).masked);
        }
        e.UserPressesEnter();
        EXPECT_EQ(MenuFile(), written);
        EXPECT_EQ(e.settings(), settings);
    }
}

TEST_F(CameraEditorReadTest, TheClockLanguageAndTvModeOfTheFileAreNotTaken) {
    Open(1);
    CameraSettings s = InitialSettings(1, u"");
    s.cameraMode = 1;
    CapturedClock old;
    old.year = 2012;
    old.month = 3;
    old.day = 4;
    old.hour = 5;
    old.minute = 6;
    old.second = 7;
    const RecordBlock record =
        EncodeMenuRecord(CameraEditorClass::CQuorvelCameraMenu, s, old, 9, 1);
    WriteBytes(folder.path() / "menu.dat", {record.begin(), record.end()});
    const std::u16string clockText = Text(kIdSetClock);

    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(Selection(kIdCameraMode), 1);
    EXPECT_EQ(Text(kIdSetClock), clockText);
    EXPECT_EQ(env.capturedClock.year, 2014);
    EXPECT_EQ(env.app.language(), Language::English);
    editor->UserPressesEnter();
    const std::vector<std::uint8_t> again = MenuFile();
    EXPECT_EQ(again[14], 4);  // 2014, the editor's clock
    EXPECT_EQ(again[29], env.app.FileLanguageByte());
    EXPECT_EQ(again[30], env.app.TvModeByte());
}

// A missing, damaged or foreign file leaves every control as it was and names the file.
TEST_F(CameraEditorReadTest, NothingChangesWhenTheFileCannotBeRead) {
    const CapturedClock clock{30, 20, 10, 7, 5, 2014};
    CameraSettings kl = InitialSettings(14, u"1234");
    const RecordBlock factory = FixedFactoryRecord();
    const RecordBlock klRecord =
        EncodeMenuRecord(CameraEditorClass::CQuorvelKLMenu, kl, clock, 2, 0);
    std::vector<std::uint8_t> damaged(klRecord.begin(), klRecord.end());
    damaged[0] ^= 1;
    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> file;
        std::u16string reason;
    };
    const Case cases[] = {
        {"missing", std::nullopt, u"cannot be read"},
        {"short", std::vector<std::uint8_t>(59, 0), u"wrong length"},
        {"CRC", damaged, u"check value"},
        {"another class", std::vector<std::uint8_t>(klRecord.begin(), klRecord.end()),
         u"another camera model"},
        {"factory record", std::vector<std::uint8_t>(factory.begin(), factory.end()),
         u"factory settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(2);  // KB
        std::filesystem::remove(folder.path() / "menu.dat");
        if (c.file) WriteBytes(folder.path() / "menu.dat", *c.file);
        ASSERT_TRUE(editor->UserChooses(kIdCameraMode, 2));
        const auto before = Snapshot(*editor);
        const CameraSettings settings = editor->settings();
        env.messages.Clear();
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_TRUE(Snapshot(*editor) == before);
        EXPECT_EQ(editor->settings(), settings);
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_TRUE(LastSays(u"menu.dat"));
        EXPECT_TRUE(LastSays(c.reason)) << ToUtf8(env.messages.Last());
    }
}

// A file whose values each fit but that the editor's own rules would change was not written
// by this editor: nothing is taken, and the message names the value as the screen does.
TEST_F(CameraEditorReadTest, AValueTheRulesWouldChangeIsRefusedAndNamed) {
    struct Case {
        int model;
        void (*change)(CameraSettings&);
        std::u16string value;
    };
    const Case cases[] = {
        {1, [](CameraSettings& s) { s.intervalValue = 0; }, u"Interval 0 Min"},
        {8, [](CameraSettings& s) { s.intervalValue = 0; }, u"Interval 0 Min"},
        {11,
         [](CameraSettings& s) {
             s.longitudeDegrees = 180;
             s.longitudeMinutes = 30;
         },
         u"Longitude Min 30"},
        {12,
         [](CameraSettings& s) {
             s.latitudeDegrees = 90;
             s.latitudeSeconds = 15;
         },
         u"Latitude Sec 15"},
    };
    const CapturedClock clock{30, 20, 10, 7, 5, 2014};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model);
        CameraSettings s = InitialSettings(c.model, u"");
        c.change(s);
        const RecordBlock record =
            EncodeMenuRecord(CameraEditorFor(c.model), s, clock, env.app.FileLanguageByte(), 0);
        WriteBytes(folder.path() / "menu.dat", {record.begin(), record.end()});
        ASSERT_TRUE(editor->UserChooses(kIdCameraMode, 2));
        const auto before = Snapshot(*editor);
        const CameraSettings settings = editor->settings();

        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_TRUE(Snapshot(*editor) == before);
        EXPECT_EQ(editor->settings(), settings);
        EXPECT_EQ(env.messages.Texts(),
                  std::vector<std::u16string>{ForeignValueReadMessage(
                      OutputPath(folder.text(), kMenuFileName), c.value, Language::English)});
    }
    // In Chinese the value is named by the Chinese captions.
    Open(1, Language::Chinese);
    CameraSettings s = InitialSettings(1, u"");
    s.intervalValue = 0;
    const RecordBlock record = EncodeMenuRecord(CameraEditorClass::CQuorvelCameraMenu, s, clock,
                                                env.app.FileLanguageByte(), 0);
    WriteBytes(folder.path() / "menu.dat", {record.begin(), record.end()});
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(
        env.messages.Last(),
        ForeignValueReadMessage(OutputPath(folder.text(), kMenuFileName),
                                Text(1009) + u" 0 " + editor->control(kIdIntervalUnit).items[1],
                                Language::Chinese));
    EXPECT_EQ(Text(1009), u"间隔时间");
}

// Date Format is no part of menu.dat but in KL: Read keeps what the editor shows (and the
// clock text in it) and says so.
TEST_F(CameraEditorReadTest, SettingsTheFileDoesNotCarryKeepWhatTheEditorShows) {
    const CapturedClock clock{30, 20, 10, 7, 5, 2014};
    for (int model : {1, 2, 6, 8, 11}) {
        SCOPED_TRACE(model);
        Open(model);
        CameraSettings s = InitialSettings(model, u"");
        s.cameraMode = 1;
        const RecordBlock record =
            EncodeMenuRecord(CameraEditorFor(model), s, clock, env.app.FileLanguageByte(), 0);
        WriteBytes(folder.path() / "menu.dat", {record.begin(), record.end()});
        ASSERT_TRUE(editor->UserChooses(kIdDateFormat, 2));  // DDMMYY, and the clock text in it
        const std::u16string clockText = Text(kIdSetClock);
        env.messages.Clear();

        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_EQ(Selection(kIdCameraMode), 1);
        EXPECT_EQ(Selection(kIdDateFormat), 2);
        EXPECT_EQ(editor->settings().dateFormat, 2);
        EXPECT_EQ(Text(kIdSetClock), clockText);
        // KB's hidden PIR DIR REC is not in the file either, but nobody sees it. (The models
        // whose editors read the file otherwise may follow.)
        ASSERT_EQ(env.messages.shown.size(), 1u);
        const std::u16string said =
            ReadDoneMessage(OutputPath(folder.text(), kMenuFileName), Language::English) +
            u"\nNot in the file, kept as shown: Date Format.";
        EXPECT_EQ(env.messages.Last().substr(0, said.size()), said);
        EXPECT_EQ(env.messages.Last().find(u"kept as shown", said.size()), std::u16string::npos);
    }
    // KL stores Date Format: the file's is taken, the clock text follows it, nothing is kept.
    Open(14);
    CameraSettings s = InitialSettings(14, u"9947");
    s.dateFormat = 1;
    const RecordBlock record = EncodeMenuRecord(CameraEditorClass::CQuorvelKLMenu, s, clock,
                                                env.app.FileLanguageByte(), 0);
    WriteBytes(folder.path() / "menu.dat", {record.begin(), record.end()});
    ASSERT_TRUE(editor->UserChooses(kIdDateFormat, 2));
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(Selection(kIdDateFormat), 1);
    EXPECT_EQ(Text(kIdSetClock), u"05/07/2014 10:20:30");
    EXPECT_EQ(env.messages.Last(),
              ReadDoneMessage(OutputPath(folder.text(), kMenuFileName), Language::English));
    // The note in Chinese.
    Open(1, Language::Chinese);
    WriteBytes(folder.path() / "menu.dat", [&] {
        const RecordBlock r = EncodeMenuRecord(CameraEditorClass::CQuorvelCameraMenu,
                                               InitialSettings(1, u""), clock, 1, 0);
        return std::vector<std::uint8_t>(r.begin(), r.end());
    }());
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(env.messages.Last(),
              ReadDoneMessage(OutputPath(folder.text(), kMenuFileName), Language::Chinese) +
                  u"\n文件中没有，保持当前显示：" + Text(1043) + u"。");
}

// Cameras write "MENU.DAT"; a file system that keeps letter cases apart (a card's copy on a
// Linux disk) does not make it another file. The card list finds it, and so does Read.
TEST_F(CameraEditorReadTest, ReadFindsTheFileInAnyLetterCase) {
    Open(1);
    CameraSettings s = InitialSettings(1, u"");
    s.cameraMode = 2;
    const RecordBlock record = EncodeMenuRecord(CameraEditorClass::CQuorvelCameraMenu, s,
                                                env.capturedClock, env.app.FileLanguageByte(), 0);
    WriteBytes(folder.path() / "MENU.DAT", {record.begin(), record.end()});
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(Selection(kIdCameraMode), 2);
    const std::u16string found = std::filesystem::exists(folder.path() / "menu.dat")
                                     ? OutputPath(folder.text(), u"menu.dat")  // case-blind
                                     : OutputPath(folder.text(), u"MENU.DAT");
    EXPECT_TRUE(env.messages.Last().starts_with(ReadDoneMessage(found, Language::English)))
        << ToUtf8(env.messages.Last());
}

// A file carries no model. Where another model's editor would show the same bytes as other
// values (KB's Beep Sound is a Timer2 switch to the KD editors), the message names those
// models; an editor that shows them alike (the same class, the same codes) is not named.
TEST_F(CameraEditorReadTest, AFileThatOtherModelsEditorsReadOtherwiseNamesThem) {
    struct Case {
        int written;  // the model whose editor wrote the file
        int reading;  // the model whose editor reads it
        std::u16string_view named;
    };
    const Case cases[] = {
        {10, 6, u"\nThis file fits the Quorvel KB1, KB2, KE2, KH2 too; check the values."},
        {10, 10, u"\nThis file fits the Quorvel KD2, KG2 too; check the values."},
        {1, 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.written) + " read as " + std::to_string(c.reading));
        Open(c.reading);
        const RecordBlock record =
            EncodeMenuRecord(CameraEditorFor(c.written), InitialSettings(c.written, u""),
                             env.capturedClock, env.app.FileLanguageByte(), 0);
        WriteBytes(folder.path() / "menu.dat", {record.begin(), record.end()});
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        const std::u16string& said = env.messages.Last();
        ASSERT_TRUE(said.starts_with(u"The settings were read")) << ToUtf8(said);
        const std::size_t note = said.find(u"\nThis file fits");
        EXPECT_EQ(note == std::u16string::npos ? u"" : said.substr(note), c.named);
    }
    Open(6, Language::German);  // German
    const RecordBlock kh2 = EncodeMenuRecord(CameraEditorFor(10), InitialSettings(10, u""),
                                             env.capturedClock, env.app.FileLanguageByte(), 0);
    WriteBytes(folder.path() / "menu.dat", {kh2.begin(), kh2.end()});
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_NE(env.messages.Last().find(
                  u"Diese Datei passt auch zur Quorvel KB1, KB2, KE2, KH2; prüfen Sie die Werte."),
              std::u16string::npos)
        << ToUtf8(env.messages.Last());
}

TEST_F(CameraEditorReadTest, ChineseMessages) {
    Open(1, Language::Chinese);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_TRUE(LastSays(u"未读取任何设置")) << ToUtf8(env.messages.Last());
}

// KJ and KL read from the typed folder, where Generate writes.
TEST_F(CameraEditorReadTest, KjReadsFromTheTypedFolder) {
    Open(11);
    testing::TempFolder typed;
    ASSERT_TRUE(editor->UserTypes(kIdFolder, typed.text()));
    ASSERT_TRUE(editor->UserChooses(kIdCameraMode, 1));
    editor->UserPressesEnter();
    ASSERT_TRUE(std::filesystem::exists(typed.path() / "menu.dat"));
    ASSERT_TRUE(editor->UserChooses(kIdCameraMode, 0));
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(Selection(kIdCameraMode), 1);
    EXPECT_EQ(Text(kIdFolder), typed.text());
}

}  // namespace
}  // namespace quorvel
