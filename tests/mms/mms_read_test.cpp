// Reading setup.dat back: the core's reader and Read in the MMS editors.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/dialog/control.hpp"
#include "common/files/output_path.hpp"
#include "common/messages.hpp"
#include "common/utf.hpp"
#include "mms/mms_editor.hpp"
#include "mms/mms_file_reader.hpp"
#include "mms/mms_records.hpp"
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
         ASSERT_TRUE(e.UserChooses(kMmsSendList, 2));     // SMS
         ASSERT_TRUE(e.UserChooses(kMmsCountryList, 2));  // Deutschland
         ASSERT_TRUE(e.UserChooses(kMmsOperatorList, 2));
         ASSERT_TRUE(e.UserChooses(1061, 7));
         ASSERT_TRUE(e.UserChooses(kMmsPhoneFormatList, 1));
         Type(e, 1074, u"5");
         Type(e, 1006, u"+4917012345");
     }},
    {"generic variant, Manual, CSD, Domestic, three recipients", 1,
     [](DialogModel& e) {
         ASSERT_TRUE(e.UserChooses(kMmsModeList, 1));
         ASSERT_TRUE(e.UserChooses(kMmsSendList, 1));  // VGA
         ASSERT_TRUE(e.UserChooses(kMmsConnectionList, 1));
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
        EXPECT_TRUE(editor->UserClicks(kMmsSelectButton));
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
    // Manual mode settings that every MMS model's editor writes as they are.
    static MmsSettings Sound() {
        MmsSettings s;
        s.mode = MessagingMode::Manual;
        s.url = u"http://mms.example/x";
        s.apn = u"mmsapn";
        s.gateway = u"10.1.2.3";
        s.port = u"8080";
        s.phone1 = u"13912345678";
        s.email = u"cam@example.org";
        return s;
    }
    // The file of the settings as the model's editor would write them, however they break its
    // rules: sound container, the right check value.
    std::vector<std::uint8_t> FileOf(const MmsSettings& s, int model) const {
        const auto built = BuildMmsRecords(s, MmsVariantOf(MmsEditorFor(model)), model, 2, 0);
        EXPECT_TRUE(built);
        if (!built) return {};
        const bool international = s.phoneFormat == PhoneFormat::International;
        return BuildScrambledFile(built.value(), international, env.configuration.mmsAddend);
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
        EXPECT_TRUE(editor->control(kMmsPasswordEdit).masked);
    }
}

TEST_F(MmsReadTest, TheCoreReaderGivesBackTheSettingsOfEachVariant) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> written = Written(c);
        const MmsSettings typed = Values();
        const auto read = ReadMmsFile(written, c.model, env.configuration.mmsAddend);
        ASSERT_TRUE(read) << static_cast<int>(read.problem);
        const MmsSettings& s = read.decoded.settings;
        EXPECT_EQ(s.sendPosition, editor->control(kMmsSendList).selection);
        EXPECT_EQ(s.picturesPerDay, typed.picturesPerDay);
        EXPECT_EQ(s.phoneFormat, typed.phoneFormat);
        EXPECT_EQ(s.phone1, typed.phone1);
        EXPECT_EQ(s.phone2, typed.phone2);
        EXPECT_EQ(s.phone3, typed.phone3);
        EXPECT_EQ(s.email, typed.email);
        if (s.mode == MessagingMode::Manual) {
            EXPECT_EQ(s.url, typed.url);
            EXPECT_EQ(s.password, typed.password);
            EXPECT_EQ(s.connectionType, ConnectionType::Csd);
        } else {
            EXPECT_EQ(s.countrySlot, 2);
            EXPECT_EQ(s.operatorIndex, 2);
        }
    }
}

// International numbers with the check value of another addend: damage looks the same, so
// nothing is read and the message says damaged. No addend is named (a user who set the one a
// damaged file seems to carry would write every later file for no camera); the explanation
// says that the configuration sets the addend, and where. With the standard addend the file
// reads.
TEST_F(MmsReadTest, AFileOfAnotherAddendIsDamagedAndTheConfigurationIsNamedByPlace) {
    const std::vector<std::uint8_t> written = Written(kCases[0]);
    env.configuration.mmsAddend = 0x1111;
    env.configuration.location = u"/home/ann/.config/Quorvel/Setup.ini";
    const auto read = ReadMmsFile(written, 8, env.configuration.mmsAddend);
    EXPECT_EQ(read.problem, ReadReason::CheckMismatch);
    EXPECT_EQ(read.container.carriedAddend, 0x3A5C);

    Open(8);
    const auto before = Snapshot(*editor);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_TRUE(Snapshot(*editor) == before);
    ASSERT_EQ(env.messages.shown.size(), 1u);
    const testing::ShownMessage& shown = env.messages.shown.back();
    EXPECT_EQ(shown.text, ReadRefusedMessage(OutputPath(folder.text(), u"setup.dat"),
                                             ReadRefusal::CheckMismatch, u"", Language::English));
    EXPECT_EQ(shown.detail, ConfiguredAddendReadNote(u"MmsCheckAddend", env.configuration.location,
                                                     Language::English));
    EXPECT_EQ(shown.text.find(u"0x"), std::u16string::npos);
    EXPECT_EQ(shown.detail.find(u"0x"), std::u16string::npos);

    env.configuration.mmsAddend = 0x3A5C;
    Open(8);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(editor->control(kMmsCountryList).selection, 2);
    EXPECT_TRUE(LastSays(u"The settings were read")) << ToUtf8(env.messages.Last());
}

// Any one byte changed anywhere is damage: it changes the check value or the container, and
// nothing of the file is read or called another model's or another program's.
TEST_F(MmsReadTest, EveryChangedByteIsRefusedAsDamage) {
    struct Sample {
        const char* name;
        int model;
        std::vector<std::uint8_t> bytes;
    };
    const Sample samples[] = {
        {"International, KB variant", 8, Written(kCases[0])},
        {"Domestic, generic variant", 1, Written(kCases[1])},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        ASSERT_TRUE(ReadMmsFile(sample.bytes, sample.model, env.configuration.mmsAddend));
        Open(sample.model);
        const auto before = Snapshot(*editor);
        std::vector<std::string> notDamage;
        for (std::size_t at = 0; at < sample.bytes.size(); ++at) {
            for (const std::uint8_t flip : {0x01, 0x10, 0x80, 0xFF}) {
                std::vector<std::uint8_t> bytes = sample.bytes;
                bytes[at] ^= flip;
                const auto read = ReadMmsFile(bytes, sample.model, env.configuration.mmsAddend);
                if (!IsDamage(read.problem)) {
                    notDamage.push_back(std::to_string(at) + "^" + std::to_string(flip));
                }
            }
            // The editor: nothing changes, and the message says damaged.
            std::vector<std::uint8_t> bytes = sample.bytes;
            bytes[at] ^= 0xFF;
            WriteBytes(folder.path() / "setup.dat", bytes);
            env.messages.Clear();
            ASSERT_TRUE(editor->UserClicks(kIdRead));
            // A damaged file names no addend: the value it seems to carry is only the damage.
            if (!(Snapshot(*editor) == before) || env.messages.shown.size() != 1 ||
                !LastSays(u"damaged") || LastSays(u"0x") || LastSays(u"Addend") ||
                !env.messages.shown.back().detail.empty()) {
                notDamage.push_back("Read of " + std::to_string(at) + ": " +
                                    ToUtf8(env.messages.Last()));
            }
        }
        EXPECT_TRUE(notDamage.empty())
            << notDamage.size() << " not damage, first " << notDamage.front();
    }
}

// Files of another program: sound containers, the editor's own records for their settings,
// but values the editor never lets a user make. Nothing is read; the message names the value.
TEST_F(MmsReadTest, ValuesTheEditorNeverMakesAreRefusedByName) {
    struct Foreign {
        const char* name;
        int model;
        void (*change)(MmsSettings&);
        std::string field;
        std::u16string named;
    };
    const Foreign cases[] = {
        {"phone1 beyond the KB variant's 12 digits", 8,
         [](MmsSettings& s) { s.phone1 = u"0170123456789"; }, "phone1",
         u"phone1 \"0170123456789\" has 13 characters, more than 12"},
        {"phone1 beyond 32 international digits", 1,
         [](MmsSettings& s) {
             s.phoneFormat = PhoneFormat::International;
             s.phone1 = u"+" + std::u16string(32, u'1');
         },
         "phone1", u"has 33 characters, more than 32"},
        {"phone2 without phone1 or email", 2,
         [](MmsSettings& s) {
             s.sendPosition = 2;  // SMS only: phone1 may stay empty
             s.phone1.clear();
             s.email.clear();
             s.phone2 = u"13912345678";
         },
         "phone2",
         u"phone2 \"13912345678\" is set without phone1 or email of 5 or more characters"},
        {"phone3 without phone2", 8, [](MmsSettings& s) { s.phone3 = u"me@example.net"; }, "phone3",
         u"phone3 \"me@example.net\" is set without phone2 of 5 or more characters"},
        {"email longer than its field", 8,
         [](MmsSettings& s) { s.email = u"a.very.long.address.of.a.camera@example.org"; }, "email",
         u"has 43 characters, more than 40"},
        {"email without at sign", 1, [](MmsSettings& s) { s.email = u"camera.example.org"; },
         "email", u"email \"camera.example.org\": Generate refuses it (\"Email Error(@)\")"},
        {"remote control without phone1", 8,
         [](MmsSettings& s) {
             s.phone1.clear();
             s.smsRemoteHour = 7;
         },
         "phone1", u"phone1 \"\": Generate refuses it (\"Phone No. Error(01)\")"},
        {"Manual mode without MMS centre", 1, [](MmsSettings& s) { s.url.clear(); }, "url",
         u"(\"URL Error(0)\")"},
    };
    for (const Foreign& c : cases) {
        SCOPED_TRACE(c.name);
        MmsSettings s = Sound();
        c.change(s);
        const std::vector<std::uint8_t> bytes = FileOf(s, c.model);
        const auto read = ReadMmsFile(bytes, c.model, env.configuration.mmsAddend);
        ASSERT_EQ(read.problem, ReadReason::RuleBroken);
        EXPECT_EQ(read.ruleBreak->field, c.field);

        Open(c.model);
        WriteBytes(folder.path() / "setup.dat", bytes);
        const auto before = Snapshot(*editor);
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_TRUE(Snapshot(*editor) == before);
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_TRUE(LastSays(u"written by another program")) << ToUtf8(env.messages.Last());
        EXPECT_TRUE(LastSays(c.named)) << ToUtf8(env.messages.Last());
    }
}

// What the editor itself writes although a field holds it locked is no foreign value.
TEST_F(MmsReadTest, ValuesKeptInLockedFieldsAreSound) {
    struct Kept {
        const char* name;
        int model;
        void (*change)(MmsSettings&);
    };
    const Kept cases[] = {
        // Manual mode, then SMS only: the connection texts and the e-mail stay, locked.
        {"Manual mode, SMS only, connection texts and email kept", 2,
         [](MmsSettings& s) { s.sendPosition = 2; }},
        // phone2 unlocked by "a@b.cd", then the at sign removed: nothing locks it again.
        {"phone2 unlocked by an email that lost its at sign, SMS only", 2,
         [](MmsSettings& s) {
             s.sendPosition = 2;
             s.phone1.clear();
             s.email = u"ab.cde";
             s.phone2 = u"13512345678";
         }},
        // A short email typed before a long phone1: phone1 unlocked phone2 afterwards.
        {"phone2 unlocked by phone1 after a short email", 8,
         [](MmsSettings& s) {
             s.email = u"a@b.";
             s.phone2 = u"13512345678";
         }},
    };
    for (const Kept& c : cases) {
        SCOPED_TRACE(c.name);
        MmsSettings s = Sound();
        c.change(s);
        const auto read = ReadMmsFile(FileOf(s, c.model), c.model, env.configuration.mmsAddend);
        EXPECT_TRUE(read) << static_cast<int>(read.problem);
    }
}

// Cameras write "SETUP.DAT"; Read finds it on a file system that keeps letter cases apart.
TEST_F(MmsReadTest, ReadFindsTheFileInAnyLetterCase) {
    const std::vector<std::uint8_t> written = Written(kCases[1]);
    std::filesystem::remove(folder.path() / "setup.dat");
    WriteBytes(folder.path() / "SETUP.DAT", written);
    Open(1);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(Values().url, u"http://mms.example/x");
    EXPECT_TRUE(LastSays(u"The settings were read")) << ToUtf8(env.messages.Last());
}

// The MMS Send entry at position 2 is "SMS" to the KB editors and "QVGA" to the generic ones
// of models 1, 3 and 9: both read the file, and the message names the others. VGA is VGA to
// all, and nothing is named.
TEST_F(MmsReadTest, AFileThatOtherModelsEditorsReadOtherwiseNamesThem) {
    struct Case {
        int sendPosition;
        int written;
        int reading;
        std::u16string_view named;
    };
    const Case cases[] = {
        {2, 4, 1,
         u"\nThis file fits the Quorvel KB1, KB2, KE2, KF2, KH2, KJ2, KA2-HD, KC2-HD, KG2-HD "
         u"too; check the values."},
        {2, 4, 4, u"\nThis file fits the Quorvel KA1, KA2, KG2 too; check the values."},
        {1, 4, 1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.written) + " read as " + std::to_string(c.reading));
        MmsSettings s = Sound();
        s.sendPosition = c.sendPosition;
        WriteBytes(folder.path() / "setup.dat", FileOf(s, c.written));
        Open(c.reading);
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        const std::u16string said = env.messages.Last();
        EXPECT_EQ(said,
                  ReadDoneMessage(OutputPath(folder.text(), u"setup.dat"), Language::English) +
                      std::u16string(c.named));
    }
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
        ASSERT_TRUE(editor->UserChooses(kMmsModeList, 1));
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
    const std::u16string generated(MessageText(Message::MmsGenerated, Language::English));
    std::filesystem::remove(folder.path() / "setup.dat");
    const std::vector<std::uint8_t> written = Written(Case{"", model, script});
    ASSERT_EQ(env.messages.Last(), generated);
    const MmsSettings typed = Values();

    Open(model);
    const int last = static_cast<int>(editor->control(kMmsSendList).items.size()) - 1;
    ASSERT_TRUE(editor->UserChooses(kMmsSendList, last));  // SMS: the layout Read must not keep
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
                        ASSERT_TRUE(e.UserChooses(kMmsModeList, 1));
                        ASSERT_TRUE(e.UserChooses(kMmsConnectionList, 1));
                        Type(e, 1002, u"http://mms.example/x");
                        Type(e, 1003, u"mmsapn");
                        Type(e, 1004, u"10.1.2.3");
                        Type(e, 1005, u"8080");
                        Type(e, 1008, u"user7");
                        Type(e, 1009, u"pa55");
                    } else {
                        ASSERT_TRUE(e.UserChooses(kMmsCountryList, 2));  // Deutschland
                        ASSERT_TRUE(e.UserChooses(kMmsOperatorList, 2));
                    }
                    ASSERT_TRUE(e.UserChooses(m.hourList, 7));
                    Type(e, 1074, u"7");
                    Type(e, 1006, u"13912345678");
                    Type(e, 1007, u"cam@example.org");
                    Type(e, 1010, u"13587654321");
                    Type(e, 1011, u"13500000000");
                    ASSERT_TRUE(e.UserChooses(kMmsSendList, send));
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
        ASSERT_TRUE(e.UserChooses(kMmsSendList, 2));  // SMS only
    });
}

// Read that sets International gives the notice that choosing it gives; the folder, which the
// file does not hold, stays the chosen one.
TEST_F(MmsReadTest, InternationalNumbersReadGiveTheirNoticeAndTheFolderStays) {
    const std::u16string notice(MessageText(Message::PhoneNotDisplayed, Language::English));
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
        EXPECT_EQ(editor->control(kMmsPhoneFormatList).selection, international ? 1 : 0);
        EXPECT_EQ(editor->control(kMmsFolderEdit).text, folder.text());
        EXPECT_EQ(Values().outputFolder, folder.text());
    }
}

// The folder can only come from Select here, but a relative one is refused as Generate
// refuses it, before anything is read.
TEST_F(MmsReadTest, ARelativeFolderIsRefusedAsGenerateRefusesIt) {
    Open(8);
    env.folders.answers.push_back(u"card");
    ASSERT_TRUE(editor->UserClicks(kMmsSelectButton));
    const auto before = Snapshot(*editor);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(env.messages.Texts(),
              std::vector<std::u16string>{CheckTypedFolder(u"card", Language::English).failure()});
    EXPECT_TRUE(Snapshot(*editor) == before);
}

}  // namespace
}  // namespace quorvel
