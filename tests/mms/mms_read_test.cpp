// Reading setup.dat back: the core's reader and Read in the MMS editors.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/dialog/control.hpp"
#include "common/messages.hpp"
#include "common/output_path.hpp"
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
    void ExpectReadBackToTheSameBytes(int model, const Script& script);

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

// A file the editor wrote, read into a fresh editor that shows another send entry, written
// again: the same bytes and the same values. The read-back file is removed first, so a refused
// Generate cannot pass for a good one.
void MmsReadTest::ExpectReadBackToTheSameBytes(int model, const Script& script) {
    const std::u16string generated(MessageText(Message::MmsGenerated, false));
    std::filesystem::remove(folder.path() / "setup.dat");
    const std::vector<std::uint8_t> written = Written(Case{"", model, script});
    ASSERT_EQ(env.messages.Last(), generated);
    const MmsSettings typed = Values();

    Open(model);
    const int last = static_cast<int>(editor->control(1042).items.size()) - 1;
    ASSERT_TRUE(editor->UserChooses(1042, last));  // SMS: the layout Read must not keep
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    ASSERT_TRUE(LastSays(u"setup.dat")) << ToUtf8(env.messages.Last());
    std::filesystem::remove(folder.path() / "setup.dat");
    env.messages.Clear();
    editor->UserPressesEnter();
    EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{generated});
    EXPECT_EQ(File(), written);
    EXPECT_TRUE(Values() == typed);
}

// Both variants, both modes, every send entry. The texts are typed while the layout takes them
// and the send entry is chosen last, so an SMS-only entry locks the connection texts and the
// e-mail with their values in them, and Generate writes those values.
TEST_F(MmsReadTest, EveryFileTheEditorWritesIsReadBackToTheSameBytes) {
    struct Model {
        int model;
        int hourList;
    };
    // SMS is an SMS-only entry for models 2 and 1, an ordinary one for 8 and 9.
    const Model models[] = {{2, 1061}, {8, 1061}, {1, 1134}, {9, 1134}};
    for (const Model& m : models) {
        for (const bool manual : {false, true}) {
            const int entries = m.model == 1 || m.model == 9 ? 4 : 3;
            for (int send = 0; send < entries; ++send) {
                SCOPED_TRACE(::testing::Message()
                             << "model " << m.model << (manual ? ", Manual" : ", Auto")
                             << ", send entry " << send);
                ExpectReadBackToTheSameBytes(m.model, [&](DialogModel& e) {
                    if (manual) {
                        ASSERT_TRUE(e.UserChooses(1041, 1));
                        ASSERT_TRUE(e.UserChooses(1056, 1));
                        Type(e, 1002, u"http://mms.example/x");
                        Type(e, 1003, u"mmsapn");
                        Type(e, 1004, u"10.1.2.3");
                        Type(e, 1005, u"8080");
                        Type(e, 1008, u"user7");
                        Type(e, 1009, u"pa55");
                    } else {
                        ASSERT_TRUE(e.UserChooses(1045, 2));  // Deutschland
                        ASSERT_TRUE(e.UserChooses(1046, 2));
                    }
                    ASSERT_TRUE(e.UserChooses(m.hourList, 7));
                    Type(e, 1074, u"7");
                    Type(e, 1006, u"13912345678");
                    Type(e, 1007, u"cam@example.org");
                    Type(e, 1010, u"13587654321");
                    Type(e, 1011, u"13500000000");
                    ASSERT_TRUE(e.UserChooses(1042, send));
                });
            }
        }
    }
}

// Phone 2 was unlocked by an e-mail that has since lost its "@" (which locks nothing), and SMS
// only then locked the e-mail: no order of typing lets these values in again.
TEST_F(MmsReadTest, ValuesNoOrderOfTypingLetsInAreReadBack) {
    ExpectReadBackToTheSameBytes(2, [](DialogModel& e) {
        Type(e, 1007, u"a@b.cd");
        Type(e, 1010, u"13587654321");
        Type(e, 1007, u"abcdef");
        ASSERT_TRUE(e.UserChooses(1042, 2));  // SMS only
    });
}

// Read that sets International gives the notice that choosing it gives; the folder, which the
// file does not hold, stays the chosen one.
TEST_F(MmsReadTest, InternationalNumbersReadGiveTheirNoticeAndTheFolderStays) {
    const std::u16string notice(MessageText(Message::PhoneNotDisplayed, false));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Written(c);
        const bool international = Values().phoneFormat == PhoneFormat::International;
        Open(c.model);
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        // The notice when the format is chosen, as for the user; then what was read.
        ASSERT_EQ(env.messages.shown.size(), international ? 2u : 1u);
        if (international) {
            EXPECT_EQ(env.messages.shown[0].text, notice);
        }
        EXPECT_TRUE(LastSays(u"setup.dat")) << ToUtf8(env.messages.Last());
        EXPECT_EQ(editor->control(1060).selection, international ? 1 : 0);
        EXPECT_EQ(editor->control(1012).text, folder.text());
        EXPECT_EQ(Values().outputFolder, folder.text());
    }
}

// The folder can only come from Select here, but a relative one is refused as Generate
// refuses it, before anything is read.
TEST_F(MmsReadTest, ARelativeFolderIsRefusedAsGenerateRefusesIt) {
    Open(8);
    env.folders.answers.push_back(u"card");
    ASSERT_TRUE(editor->UserClicks(1057));
    const auto before = Snapshot(*editor);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(env.messages.Texts(),
              std::vector<std::u16string>{*TypedFolderRefusal(u"card", false)});
    EXPECT_TRUE(Snapshot(*editor) == before);
}

}  // namespace
}  // namespace quorvel
