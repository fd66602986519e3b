// Reading setup.dat back: the core's reader and Read in the MMS editors.

#include <gtest/gtest.h>

#include <functional>

#include "common/dialog/control.hpp"
#include "common/utf.hpp"
#include "mms/mms_editor.hpp"
#include "mms/mms_editor_factory.hpp"
#include "mms/mms_file_reader.hpp"
#include "support/control_snapshot.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::ReadBytes;
using testing::Snapshot;
using testing::TempFolder;
using testing::WriteBytes;
using Script = std::function<void(DialogModel&)>;

void Type(DialogModel& e, int id, std::u16string_view text) {
    ASSERT_TRUE(e.UserTypes(id, text)) << id;
}

// Distinctive settings of both variants, set as a user sets them.
struct Case {
    const char* name;
    int model;
    Script script;
};

const Case kCases[] = {
    {"KB variant, Auto, Germany, International", 8,
     [](DialogModel& e) {
         ASSERT_TRUE(e.UserChooses(1042, 2));  // SMS
         ASSERT_TRUE(e.UserChooses(1045, 2));  // Deutschland
         ASSERT_TRUE(e.UserChooses(1046, 2));
         ASSERT_TRUE(e.UserChooses(1061, 7));
         ASSERT_TRUE(e.UserChooses(1060, 1));
         Type(e, 1074, u"5");
         Type(e, 1006, u"+4917012345");
     }},
    {"generic variant, Manual, CSD, Domestic, three recipients", 1,
     [](DialogModel& e) {
         ASSERT_TRUE(e.UserChooses(1041, 1));
         ASSERT_TRUE(e.UserChooses(1042, 1));  // VGA
         ASSERT_TRUE(e.UserChooses(1056, 1));
         ASSERT_TRUE(e.UserChooses(1134, 24));
         Type(e, 1074, u"42");
         Type(e, 1002, u"http://mms.example/x");
         Type(e, 1003, u"mmsapn");
         Type(e, 1004, u"10.1.2.3");
         Type(e, 1005, u"8080");
         Type(e, 1008, u"user7");
         Type(e, 1009, u"pa55");
         Type(e, 1006, u"13912345678");
         Type(e, 1007, u"cam@example.org");
         Type(e, 1010, u"13587654321");
         Type(e, 1011, u"me@example.net");
     }},
};

class MmsReadTest : public ::testing::Test {
  protected:
    DialogModel& Open(int model) {
        env.app = AppState(false);
        env.app.SelectLanguage(1);
        env.app.SelectModel(model - 1);
        editor = OpenMmsEditor(env.Context());
        env.folders.answers.push_back(folder.text());
        EXPECT_TRUE(editor->UserClicks(1057));
        env.messages.Clear();
        return *editor;
    }
    const MmsSettings& Values() { return dynamic_cast<const MmsEditor&>(*editor).settings(); }
    std::vector<std::uint8_t> File() { return ReadBytes(folder.path() / "setup.dat"); }
    std::vector<std::uint8_t> Written(const Case& c) {
        c.script(Open(c.model));
        editor->UserPressesEnter();
        return File();
    }
    bool LastSays(std::u16string_view part) {
        return env.messages.Last().find(part) != std::u16string::npos;
    }

    testing::FakeEditorEnvironment env;
    TempFolder folder;
    std::unique_ptr<DialogModel> editor;
};

TEST_F(MmsReadTest, ReadShowsTheFileAndGenerateWritesItAgain) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> written = Written(c);
        ASSERT_EQ(written.size(), 720u);
        const MmsSettings typed = Values();
        const std::vector<testing::ControlState> shown = Snapshot(*editor);

        Open(c.model);
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_TRUE(LastSays(u"setup.dat")) << ToUtf8(env.messages.Last());
        EXPECT_TRUE(Snapshot(*editor) == shown);
        editor->UserPressesEnter();
        EXPECT_EQ(File(), written);
        EXPECT_EQ(Values().phone3, typed.phone3);
        EXPECT_TRUE(editor->control(1009).masked);
    }
}

TEST_F(MmsReadTest, TheCoreReaderGivesBackTheSettingsOfEachVariant) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> written = Written(c);
        const MmsSettings typed = Values();
        const MmsFileReading read = ReadMmsFile(written, c.model, env.settings.mmsAddend);
        ASSERT_TRUE(read) << static_cast<int>(read.problem);
        const MmsSettings& s = read.decoded.settings;
        EXPECT_EQ(s.sendPosition, editor->control(1042).selection);
        EXPECT_EQ(s.picturesPerDay, typed.picturesPerDay);
        EXPECT_EQ(s.phoneFormat, typed.phoneFormat);
        EXPECT_EQ(s.phone1, typed.phone1);
        EXPECT_EQ(s.phone2, typed.phone2);
        EXPECT_EQ(s.phone3, typed.phone3);
        EXPECT_EQ(s.email, typed.email);
        if (s.mode == MmsMode::Manual) {
            EXPECT_EQ(s.url, typed.url);
            EXPECT_EQ(s.password, typed.password);
            EXPECT_EQ(s.connectionType, ConnectionType::Csd);
        } else {
            EXPECT_EQ(s.countrySlot, 2);
            EXPECT_EQ(s.operatorIndex, 2);
        }
        EXPECT_FALSE(read.OtherAddend());
    }
}

// International numbers with the check value of another addend: read, and the message says
// which addend the file carries and where to set it.
TEST_F(MmsReadTest, AnotherAddendIsReadAndNamed) {
    const std::vector<std::uint8_t> written = Written(kCases[0]);
    env.settings.mmsAddend = 0x1111;
    const MmsFileReading read = ReadMmsFile(written, 8, env.settings.mmsAddend);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read.OtherAddend());
    EXPECT_EQ(*read.OtherAddend(), 0x3A5C);

    Open(8);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(editor->control(1045).selection, 2);
    EXPECT_TRUE(LastSays(u"0x3A5C")) << ToUtf8(env.messages.Last());
    EXPECT_TRUE(LastSays(u"MmsCheckAddend=0x3A5C"));
}

TEST_F(MmsReadTest, NothingChangesWhenTheFileCannotBeRead) {
    const std::vector<std::uint8_t> domestic = Written(kCases[1]);
    // SMS is position 2 and code 2 for model 8; model 5 writes code 3 at position 2.
    const std::vector<std::uint8_t> smsOfModel8 = Written(kCases[0]);
    struct Damage {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> apply;
        std::u16string reason;
    };
    const Damage damages[] = {
        {"missing", nullptr, u"cannot be read"},
        {"one byte long", [](auto& b) { b.push_back(0); }, u"wrong length"},
        {"no CR", [](auto& b) { b[118] = 0x0A; }, u"line end"},
        {"a text changed", [](auto& b) { b[130] ^= 1; }, u"check value"},
        {"written by model 8", [](auto&) {}, u"another camera model"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        const bool foreign = d.name == std::string("written by model 8");
        Open(foreign ? 5 : 8);
        ASSERT_TRUE(editor->UserChooses(1041, 1));
        std::filesystem::remove(folder.path() / "setup.dat");
        if (d.apply) {
            std::vector<std::uint8_t> bytes = foreign ? smsOfModel8 : domestic;
            d.apply(bytes);
            WriteBytes(folder.path() / "setup.dat", bytes);
        }
        const auto before = Snapshot(*editor);
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_TRUE(Snapshot(*editor) == before);
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_TRUE(LastSays(u"setup.dat"));
        EXPECT_TRUE(LastSays(d.reason)) << ToUtf8(env.messages.Last());
    }
}

}  // namespace
}  // namespace quorvel
