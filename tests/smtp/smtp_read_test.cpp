// Reading smtp.dat back: the core's reader and Read in the SMTP editors.

#include <gtest/gtest.h>

#include <functional>

#include "common/dialog/control.hpp"
#include "common/files/output_path.hpp"
#include "common/messages.hpp"
#include "common/utf.hpp"
#include "smtp/smtp_editor.hpp"
#include "smtp/smtp_file_reader.hpp"
#include "support/control_snapshot.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::ReadBytes;
using testing::Snapshot;
using testing::TempFolder;
using testing::WriteBytes;
constexpr auto KA = SmtpEditorClass::CQuorvelKASmtp;
constexpr auto KB = SmtpEditorClass::CQuorvelKBSmtp;

// ASSERT_TRUE returns from this helper alone, not from the test that called it, so a control that
// refuses the text is reported by its id and the script goes on.
void Type(DialogModel& e, int id, std::u16string_view text) {
    ASSERT_TRUE(e.UserTypes(id, text)) << id;
}

struct Case {
    const char* name;
    SmtpEditorClass editorClass;
    std::function<void(SmtpEditor&)> script;
};

// Distinctive settings of both classes, set as a user sets them.
const Case kCases[] = {
    {"KA, Auto, a chosen carrier", KA,
     [](SmtpEditor& e) {
         ASSERT_TRUE(e.UserChooses(kSmtpCountryList, 3));
         ASSERT_TRUE(e.UserChooses(kSmtpOperatorList, 1));
         // The entry's index is the hour itself: 0 to 24 are hours and 25 is Off. With an hour
         // chosen, Generate demands a phone number of at least five characters, which the last
         // line of this script types.
         ASSERT_TRUE(e.UserChooses(1135, 9));  // SMS remote control: 9 h
         Type(e, 1002, u"12");
         Type(e, 1006, u"smtp.example.com");
         Type(e, 1007, u"465");
         Type(e, 1009, u"camera@example.com");
         Type(e, 1008, u"s3cret");
         Type(e, 1012, u"me@example.org");
         Type(e, 1113, u"13912345678");
     }},
    {"KB, Manual, GPRS typed, SMS status", KB,
     [](SmtpEditor& e) {
         // Entry 1 is Manual mode, where Generate also demands an APN. The script types no phone
         // number, which KB accepts while the remote control is off.
         ASSERT_TRUE(e.UserChooses(kSmtpModeList, 1));
         ASSERT_TRUE(e.UserChooses(1114, 2));  // SMTP Status: SMS
         Type(e, 1002, u"0");
         Type(e, 1003, u"internet.example");
         Type(e, 1004, u"gprsuser");
         Type(e, 1005, u"gprspass");
         Type(e, 1006, u"mail.example.net");
         Type(e, 1007, u"25");
         Type(e, 1009, u"trail@example.net");
         Type(e, 1008, u"pw");
         Type(e, 1012, u"owner@example.com");
     }},
};

// GoogleTest makes a new fixture for each test, so tests share no editor and no messages. Within a
// test the folder outlives the editors: a file that one editor generates is there for the next one
// to read.
class SmtpReadTest : public ::testing::Test {
  protected:
    // Replaces the editor with a new one that works on the temporary folder, so nothing typed or
    // read earlier remains in the controls. A reference from an earlier call dangles afterwards.
    // The folder answer has to be queued before the click that asks for it.
    SmtpEditor& Open(SmtpEditorClass editorClass) {
        editor = std::make_unique<SmtpEditor>(env.Context(), editorClass);
        env.folders.answers.push_back(folder.text());
        EXPECT_TRUE(editor->UserClicks(kSmtpSelectButton));
        env.messages.Clear();
        return *editor;
    }
    std::vector<std::uint8_t> File() { return ReadBytes(folder.path() / "smtp.dat"); }
    // Generates a file from a case's script and returns its bytes. The editor stays open with the
    // typed settings, and callers use that: they take its snapshot or its settings as the expected
    // values before the next Open destroys it.
    std::vector<std::uint8_t> Written(const Case& c) {
        c.script(Open(c.editorClass));
        EXPECT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        return File();
    }
    // Manual mode settings that both classes write as they are.
    static SmtpSettings Sound() {
        // These settings go straight into BuildSmtpRecords, past the controls, so a test can
        // change one of them to a value that the editor would refuse.
        SmtpSettings s;
        s.mode = MessagingMode::Manual;
        s.outputFolder.clear();
        s.apn = u"internet";
        s.smtpServer = u"mail.example.net";
        s.smtpPort = u"25";
        s.senderEmail = u"trail@example.net";
        s.senderPassword = u"secret";
        s.recipientEmail = u"owner@example.com";
        return s;
    }
    bool LastSays(std::u16string_view part) {
        return env.messages.Last().find(part) != std::u16string::npos;
    }

    // Members are destroyed in reverse order, so the editor goes before the environment whose
    // Context it was built with. Keep editor declared last.
    testing::FakeEditorEnvironment env;
    TempFolder folder;
    std::unique_ptr<SmtpEditor> editor;
};

// The round trip runs through two editors: the first writes the file, the second reads it and must
// show the same controls and generate the same bytes.
TEST_F(SmtpReadTest, ReadShowsTheFileAndGenerateWritesItAgain) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> written = Written(c);
        // Eleven plain records and the check record, of 60 bytes each: 12 * 60 = 720.
        ASSERT_EQ(written.size(), 720u) << ToUtf8(env.messages.Last());
        const std::vector<testing::ControlState> shown = Snapshot(*editor);

        // A new editor has none of the typed values. Without it the snapshots would agree even if
        // Read did nothing.
        Open(c.editorClass);
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_TRUE(LastSays(u"smtp.dat")) << ToUtf8(env.messages.Last());
        EXPECT_TRUE(Snapshot(*editor) == shown);
        EXPECT_TRUE(editor->control(kSmtpSenderPasswordEdit).masked);
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        EXPECT_EQ(File(), written);
    }
}

TEST_F(SmtpReadTest, TheCoreReaderGivesBackTheSettingsOfEachClass) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> written = Written(c);
        const SmtpSettings typed = editor->settings();
        const auto read = ReadSmtpFile(written, c.editorClass, env.configuration.smtpAddend);
        ASSERT_TRUE(read) << static_cast<int>(read.problem);
        const SmtpSettings& s = read.decoded.settings;
        EXPECT_EQ(s.mode, typed.mode);
        EXPECT_EQ(s.picturesPerDay, typed.picturesPerDay);
        EXPECT_EQ(s.smtpServer, typed.smtpServer);
        EXPECT_EQ(s.smtpPort, typed.smtpPort);
        EXPECT_EQ(s.senderEmail, typed.senderEmail);
        EXPECT_EQ(s.senderPassword, typed.senderPassword);
        EXPECT_EQ(s.recipientEmail, typed.recipientEmail);
        EXPECT_EQ(s.smsRemoteHour, typed.smsRemoteHour);
        EXPECT_EQ(s.smtpStatus, typed.smtpStatus);
        // The Manual script types a GPRS password, so it must come back. The Auto script picks
        // country entry 3 instead, and the file has to yield that slot.
        if (s.mode == MessagingMode::Manual) {
            EXPECT_EQ(s.gprsPassword, typed.gprsPassword);
        } else {
            EXPECT_EQ(s.countrySlot, 3);
        }
    }
}

// Another addend looks like damage: nothing is read and the message says damaged, naming no
// addend; the explanation says that the configuration sets the addend, and where.
TEST_F(SmtpReadTest, AFileOfAnotherAddendIsDamagedAndTheConfigurationIsNamedByPlace) {
    // Here the file left in the folder matters, not the returned bytes. It is written before the
    // addend changes, so its check value belongs to the earlier addend.
    Written(kCases[0]);
    env.configuration.smtpAddend = 0x0102;
    env.configuration.location = u"HKEY_CURRENT_USER\\Software\\Quorvel";
    Open(KA);
    const auto before = Snapshot(*editor);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_TRUE(Snapshot(*editor) == before);
    ASSERT_EQ(env.messages.shown.size(), 1u);
    const testing::ShownMessage& shown = env.messages.shown.back();
    EXPECT_TRUE(LastSays(u"damaged")) << ToUtf8(shown.text);
    EXPECT_EQ(shown.text.find(u"0x"), std::u16string::npos) << ToUtf8(shown.text);
    EXPECT_EQ(shown.detail, ConfiguredAddendReadNote(u"SmtpCheckAddend", env.configuration.location,
                                                     Language::English));
    EXPECT_EQ(shown.detail.find(u"0x"), std::u16string::npos);

    // The same file reads once the addend it was written with is set again, so the refusal above
    // came from the addend and not from the file.
    env.configuration.smtpAddend = 0x5C3A;
    Open(KA);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(editor->control(kSmtpCountryList).selection, 3);
    EXPECT_TRUE(LastSays(u"The settings were read")) << ToUtf8(env.messages.Last());
}

// Any one byte changed anywhere is damage, the padding of a text record as much as its text:
// nothing is read, and nothing is called another model's or another program's.
TEST_F(SmtpReadTest, EveryChangedByteIsRefusedAsDamage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> written = Written(c);
        // The unchanged file has to be readable, or each refusal below could have some other cause
        // than the changed byte.
        ASSERT_TRUE(ReadSmtpFile(written, c.editorClass, env.configuration.smtpAddend));
        Open(c.editorClass);
        const auto before = Snapshot(*editor);
        std::vector<std::string> notDamage;
        for (std::size_t at = 0; at < written.size(); ++at) {
            // Three masks flip a single bit (the lowest, bit 4 and the highest) and 0xFF flips all
            // eight, so no mask leaves the byte as it was. For 720 bytes that makes 2880 reads per
            // class.
            for (const std::uint8_t flip : {0x01, 0x10, 0x80, 0xFF}) {
                std::vector<std::uint8_t> bytes = written;
                bytes[at] ^= flip;
                const auto read = ReadSmtpFile(bytes, c.editorClass, env.configuration.smtpAddend);
                if (!IsDamage(read.problem)) {
                    notDamage.push_back(std::to_string(at) + "^" + std::to_string(flip));
                }
            }
            std::vector<std::uint8_t> bytes = written;
            bytes[at] ^= 0xFF;
            WriteBytes(folder.path() / "smtp.dat", bytes);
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
        // GoogleTest evaluates the streamed part only when the expectation fails, so front() is
        // not reached with an empty list.
        EXPECT_TRUE(notDamage.empty())
            << notDamage.size() << " not damage, first " << notDamage.front();
    }
}

// Files of another program: sound containers, the class's own records for their settings,
// but values its editor never lets a user make. Nothing is read; the message names the value.
TEST_F(SmtpReadTest, ValuesTheEditorNeverMakesAreRefusedByName) {
    struct Foreign {
        const char* name;
        SmtpEditorClass editorClass;
        void (*change)(SmtpSettings&);
        std::string field;
        std::u16string named;
    };
    const Foreign cases[] = {
        {"a daily limit of 253", KA, [](SmtpSettings& s) { s.picturesPerDay = 253; },
         "maxImagesPerDay", u"maxImagesPerDay 253 is outside 0..99"},
        {"an hour beyond the list", KA, [](SmtpSettings& s) { s.smsRemoteHour = 30; },
         "smsRemoteControl", u"smsRemoteControl 30 is no entry of its list (0..25)"},
        {"a status beyond the list", KB, [](SmtpSettings& s) { s.smtpStatus = 3; }, "smtpStatus",
         u"smtpStatus 3 is no entry of its list (0..2)"},
        {"a server longer than its field", KA,
         [](SmtpSettings& s) { s.smtpServer = u"smtp.a-rather-long-mail-server-name.example"; },
         "smtpServer", u"has 43 characters, more than 40"},
        {"a KA sender address longer than 32", KA,
         [](SmtpSettings& s) { s.senderEmail = u"trail.camera.north@forest.example"; },
         "senderEmail", u"has 33 characters, more than 32"},
        {"a sender without at sign", KB, [](SmtpSettings& s) { s.senderEmail = u"camera.example"; },
         "senderEmail",
         u"senderEmail \"camera.example\": Generate refuses it (\"Email Error(@)\")"},
        {"a recipient without full stop", KB,
         [](SmtpSettings& s) { s.recipientEmail = u"me@home"; }, "recipientEmail",
         u"(\"Email Error(.)\")"},
        {"a short sender password, not shown", KA, [](SmtpSettings& s) { s.senderPassword = u"p"; },
         "senderPassword", u"senderPassword: Generate refuses it (\"Sender Email Password\")"},
        {"a KB phone of three characters", KB, [](SmtpSettings& s) { s.phoneNumber = u"123"; },
         "phoneNumber", u"phoneNumber \"123\": Generate refuses it (\"Phone No. Error\")"},
    };
    for (const Foreign& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpSettings s = Sound();
        c.change(s);
        // Building the records does not apply the editor's rules: 253 pictures or hour 30 are
        // encoded without complaint, which leaves it to the reader to refuse them.
        const auto built = BuildSmtpRecords(s, c.editorClass, 2);
        ASSERT_TRUE(built);
        // Written with the configured addend, so the container passes the damage checks and the
        // reader gets as far as the values.
        const std::vector<std::uint8_t> bytes =
            BuildScrambledFile(built.value(), true, env.configuration.smtpAddend);
        const auto read = ReadSmtpFile(bytes, c.editorClass, env.configuration.smtpAddend);
        // Asserted, not expected, because the next line dereferences ruleBreak.
        ASSERT_EQ(read.problem, ReadReason::RuleBroken);
        EXPECT_EQ(read.ruleBreak->field, c.field);

        Open(c.editorClass);
        WriteBytes(folder.path() / "smtp.dat", bytes);
        const auto before = Snapshot(*editor);
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_TRUE(Snapshot(*editor) == before);
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_TRUE(LastSays(u"written by another program")) << ToUtf8(env.messages.Last());
        EXPECT_TRUE(LastSays(c.named)) << ToUtf8(env.messages.Last());
        // Sound() has the password "secret", so a message that printed the sender password would
        // be caught here.
        EXPECT_FALSE(LastSays(u"secret"));
    }
    // KA has no check of a short phone number while the remote control is off.
    SmtpSettings s = Sound();
    s.phoneNumber = u"123";
    const auto built = BuildSmtpRecords(s, KA, 2);
    ASSERT_TRUE(built);
    EXPECT_TRUE(ReadSmtpFile(BuildScrambledFile(built.value(), true, env.configuration.smtpAddend),
                             KA, env.configuration.smtpAddend));
}

// Cameras write "SMTP.DAT"; Read finds it on a file system that keeps letter cases apart.
TEST_F(SmtpReadTest, ReadFindsTheFileInAnyLetterCase) {
    const std::vector<std::uint8_t> written = Written(kCases[1]);
    // Removed first, since on a file system that ignores letter case the new name would just open
    // the old file and keep its lower-case name.
    std::filesystem::remove(folder.path() / "smtp.dat");
    WriteBytes(folder.path() / "SMTP.DAT", written);
    Open(KB);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(editor->settings().smtpServer, u"mail.example.net");
    EXPECT_TRUE(LastSays(u"The settings were read")) << ToUtf8(env.messages.Last());
}

// Read fills the daily limit itself: an emptied field, which stops every read of the
// controls, gives no "Please enter a whole number." on the way.
TEST_F(SmtpReadTest, ReadSaysNothingAboutAFieldItFills) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> written = Written(c);
        Open(c.editorClass);
        ASSERT_TRUE(editor->UserTypes(kSmtpDailyLimitEdit, u""));
        env.messages.Clear();
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_EQ(env.messages.Texts(),
                  std::vector<std::u16string>{
                      ReadDoneMessage(OutputPath(folder.text(), u"smtp.dat"), Language::English)});
        // An empty daily limit would stop Generate, so equal bytes show that Read put the number
        // back.
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        EXPECT_EQ(File(), written);
    }
}

TEST_F(SmtpReadTest, NothingChangesWhenTheFileCannotBeRead) {
    // The damages start from a KB file but are read in a KA editor. The last entry leaves the file
    // intact, so only the class is wrong; the earlier ones show that length, line end and check
    // value are reported ahead of the class.
    const std::vector<std::uint8_t> kbFile = Written(kCases[1]);
    struct Damage {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> apply;
        std::u16string reason;
    };
    // Offsets are record * 60 + byte: 118 = 1 * 60 + 58 is the CR of record 1, and 661 = 11 * 60 +
    // 1 is the second byte of the check record. An empty apply means that no file is written.
    const Damage damages[] = {
        {"missing", nullptr, u"cannot be read"},
        {"empty", [](auto& b) { b.clear(); }, u"wrong length"},
        {"no CR in record 1", [](auto& b) { b[118] = 0x0A; }, u"line end"},
        {"a written check record", [](auto& b) { b[661] = 1; }, u"check value"},
        {"written by the KB class", [](auto&) {}, u"another camera model"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        Open(KA);
        // A typed value makes the controls differ from a new editor's, so a Read that reset them
        // before failing would be noticed.
        Type(*editor, 1006, u"typed.example");
        // Takes away the file of the round before, which the missing case depends on. remove just
        // returns false if there is none.
        std::filesystem::remove(folder.path() / "smtp.dat");
        if (d.apply) {
            std::vector<std::uint8_t> bytes = kbFile;
            d.apply(bytes);
            WriteBytes(folder.path() / "smtp.dat", bytes);
        }
        const auto before = Snapshot(*editor);
        env.messages.Clear();
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_TRUE(Snapshot(*editor) == before);
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_TRUE(LastSays(u"smtp.dat"));
        EXPECT_TRUE(LastSays(d.reason)) << ToUtf8(env.messages.Last());
    }
}

// Read takes the typed folder as Generate does: an empty or relative one is refused with
// Generate's message, rather than read as the root's or the working folder's smtp.dat.
TEST_F(SmtpReadTest, AnEmptyOrRelativeTypedFolderIsRefusedAsGenerateRefusesIt) {
    for (const std::u16string typed : {u"", u"card", u"./card"}) {
        SCOPED_TRACE(ToUtf8(typed));
        for (const SmtpEditorClass editorClass : {KA, KB}) {
            Open(editorClass);
            Type(*editor, 1006, u"typed.example");
            ASSERT_TRUE(editor->UserTypes(kSmtpFolderEdit, typed));
            const auto before = Snapshot(*editor);
            env.messages.Clear();
            ASSERT_TRUE(editor->UserClicks(kIdRead));
            // The expected text comes from CheckTypedFolder itself, so the test holds Read and
            // Generate to the same check and not to a fixed wording.
            EXPECT_EQ(
                env.messages.Texts(),
                std::vector<std::u16string>{CheckTypedFolder(typed, Language::English).failure()});
            EXPECT_TRUE(Snapshot(*editor) == before);
            env.messages.Clear();
            ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
            EXPECT_EQ(
                env.messages.Texts(),
                std::vector<std::u16string>{CheckTypedFolder(typed, Language::English).failure()});
        }
    }
}

}  // namespace
}  // namespace quorvel
