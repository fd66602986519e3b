// Reading smtp.dat back: the core's reader and Read in the SMTP editors.

#include <gtest/gtest.h>

#include <functional>

#include "common/dialog/control.hpp"
#include "common/output_path.hpp"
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
         ASSERT_TRUE(e.UserChooses(1088, 3));
         ASSERT_TRUE(e.UserChooses(1093, 1));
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
         ASSERT_TRUE(e.UserChooses(1087, 1));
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

class SmtpReadTest : public ::testing::Test {
  protected:
    SmtpEditor& Open(SmtpEditorClass editorClass) {
        editor = std::make_unique<SmtpEditor>(env.Context(), editorClass);
        env.folders.answers.push_back(folder.text());
        EXPECT_TRUE(editor->UserClicks(1111));
        env.messages.Clear();
        return *editor;
    }
    std::vector<std::uint8_t> File() { return ReadBytes(folder.path() / "smtp.dat"); }
    std::vector<std::uint8_t> Written(const Case& c) {
        c.script(Open(c.editorClass));
        EXPECT_TRUE(editor->UserClicks(1112));
        return File();
    }
    bool LastSays(std::u16string_view part) {
        return env.messages.Last().find(part) != std::u16string::npos;
    }

    testing::FakeEditorEnvironment env;
    TempFolder folder;
    std::unique_ptr<SmtpEditor> editor;
};

TEST_F(SmtpReadTest, ReadShowsTheFileAndGenerateWritesItAgain) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> written = Written(c);
        ASSERT_EQ(written.size(), 720u) << ToUtf8(env.messages.Last());
        const std::vector<testing::ControlState> shown = Snapshot(*editor);

        Open(c.editorClass);
        ASSERT_TRUE(editor->UserClicks(kIdRead));
        EXPECT_TRUE(LastSays(u"smtp.dat")) << ToUtf8(env.messages.Last());
        EXPECT_TRUE(Snapshot(*editor) == shown);
        EXPECT_TRUE(editor->control(1008).masked);
        ASSERT_TRUE(editor->UserClicks(1112));
        EXPECT_EQ(File(), written);
    }
}

TEST_F(SmtpReadTest, TheCoreReaderGivesBackTheSettingsOfEachClass) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> written = Written(c);
        const SmtpSettings typed = editor->settings();
        const SmtpFileReading read = ReadSmtpFile(written, c.editorClass, env.settings.smtpAddend);
        ASSERT_TRUE(read) << static_cast<int>(read.problem);
        const SmtpSettings& s = read.decoded.settings;
        EXPECT_EQ(s.mode, typed.mode);
        EXPECT_EQ(s.maxImagesPerDay, typed.maxImagesPerDay);
        EXPECT_EQ(s.smtpServer, typed.smtpServer);
        EXPECT_EQ(s.smtpPort, typed.smtpPort);
        EXPECT_EQ(s.senderEmail, typed.senderEmail);
        EXPECT_EQ(s.senderPassword, typed.senderPassword);
        EXPECT_EQ(s.recipientEmail, typed.recipientEmail);
        EXPECT_EQ(s.smsRemoteControl, typed.smsRemoteControl);
        EXPECT_EQ(s.smtpStatus, typed.smtpStatus);
        if (s.mode == kSmtpModeManual) {
            EXPECT_EQ(s.gprsPassword, typed.gprsPassword);
        } else {
            EXPECT_EQ(s.countryPosition, 3);
        }
        EXPECT_FALSE(read.OtherAddend());
    }
}

TEST_F(SmtpReadTest, AnotherAddendIsReadAndNamed) {
    const std::vector<std::uint8_t> written = Written(kCases[0]);
    env.settings.smtpAddend = 0x0102;
    Open(KA);
    ASSERT_TRUE(editor->UserClicks(kIdRead));
    EXPECT_EQ(editor->control(1088).selection, 3);
    EXPECT_TRUE(LastSays(u"SmtpCheckAddend=0x5C3A")) << ToUtf8(env.messages.Last());
    EXPECT_TRUE(LastSays(u"0x0102"));
}

TEST_F(SmtpReadTest, NothingChangesWhenTheFileCannotBeRead) {
    const std::vector<std::uint8_t> kbFile = Written(kCases[1]);
    struct Damage {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> apply;
        std::u16string reason;
    };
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
        Type(*editor, 1006, u"typed.example");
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
            ASSERT_TRUE(editor->UserTypes(1017, typed));
            const auto before = Snapshot(*editor);
            env.messages.Clear();
            ASSERT_TRUE(editor->UserClicks(kIdRead));
            EXPECT_EQ(env.messages.Texts(),
                      std::vector<std::u16string>{*TypedFolderRefusal(typed, false)});
            EXPECT_TRUE(Snapshot(*editor) == before);
            env.messages.Clear();
            ASSERT_TRUE(editor->UserClicks(1112));
            EXPECT_EQ(env.messages.Texts(),
                      std::vector<std::u16string>{*TypedFolderRefusal(typed, false)});
        }
    }
}

}  // namespace
}  // namespace quorvel
