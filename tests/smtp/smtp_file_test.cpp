// Generate: smtp.dat written, read back, unscrambled and decoded; and every way it can fail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/output_path.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "common/utf.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "smtp/smtp_file.hpp"
#include "smtp/smtp_records.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FakeEditorEnvironment;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

constexpr auto KA = SmtpEditorClass::CQuorvelKASmtp;
constexpr auto KB = SmtpEditorClass::CQuorvelKBSmtp;

// Every test gets its own fixture object, so folder starts empty and env starts with its default
// settings. Generate writes into folder and leaves its message in env.messages; ReadBack then
// opens the same file, so a test that inspects the content has to call Generate first.
class SmtpFileTest : public ::testing::Test {
  protected:
    // A complete set of values that passes the checks for both editor classes. Tests copy it and
    // change one or two fields, so a refusal can be traced to that change.
    SmtpSettings Manual() const {
        SmtpSettings s;
        s.mode = MessagingMode::Manual;
        s.picturesPerDay = 37;
        s.apn = u"internet.example";
        s.gprsAccount = u"gprs-user";
        s.gprsPassword = u"gprs-pw";
        s.smtpServer = u"smtp.example.com";
        s.smtpPort = u"25";
        s.senderEmail = u"camera@example.com";
        s.senderPassword = u"secret";
        s.recipientEmail = u"me@example.org";
        s.smsRemoteHour = 0;
        s.phoneNumber = u"12345";
        s.smtpStatus = kSmtpStatusSms;
        s.outputFolder = folder.text();
        return s;
    }

    // smtp.dat as written: 720 bytes, its addend, its plain records decoded.
    DecodedSmtpRecords ReadBack(SmtpEditorClass editorClass) {
        const std::vector<std::uint8_t> file = ReadBytes(folder.path() / "smtp.dat");
        EXPECT_EQ(file.size(), 720u);
        // Compared with the configuration as it is now, so a test that wants another addend must
        // set it before Generate and leave it alone until the file is read.
        EXPECT_EQ(CarriedAddend(file), env.configuration.smtpAddend);
        const auto plain = UnscrambleFile(file);
        EXPECT_TRUE(plain.has_value());
        // ASSERT macros need a void function, so this one goes on after a failed expectation; the
        // empty fallback records avoid reading an optional that holds nothing.
        const auto decoded = DecodeSmtpRecords(plain.value_or(PlainRecords{}), editorClass);
        EXPECT_TRUE(decoded.has_value());
        return decoded.value_or(DecodedSmtpRecords{});
    }

    // The output folder is not among the decoded settings, so it is emptied before whole structs
    // are compared. The parameter is a copy and the caller keeps its folder.
    static SmtpSettings WithoutFolder(SmtpSettings s) {
        s.outputFolder.clear();
        return s;
    }

    // As an editor runs it: the outcome is shown.
    bool Generate(const SmtpSettings& s, SmtpEditorClass editorClass) {
        const GenerateOutcome outcome =
            GenerateSmtpFile(env.Context(), s, editorClass, s.outputFolder);
        ShowOutcome(env.messages, outcome, env.app.messageLanguage());
        return static_cast<bool>(outcome);
    }

    TempFolder folder;
    FakeEditorEnvironment env;
};

TEST_F(SmtpFileTest, ManualSettingsComeBackFromTheFile) {
    // For example, 0xFFF0 + 0x0020 = 0x10010, of which 0x0010 is kept; the text comes back intact
    // only if unscrambling wraps in the same way.
    env.configuration.smtpAddend = 0xFFF0;  // the configured addend, a carry out of 16 bits dropped
    for (SmtpEditorClass editorClass : {KA, KB}) {
        SmtpSettings s = Manual();
        // Decoding for KA yields this status, so the input must hold it too or the comparison of
        // whole settings would fail.
        if (editorClass == KA) s.smtpStatus = kSmtpStatusVga;  // KA does not store it
        // Both passes share env; without this the second pass would find two messages.
        env.messages.Clear();
        ASSERT_TRUE(Generate(s, editorClass));
        EXPECT_EQ(env.messages.Texts(),
                  std::vector<std::u16string>{u"SMTP configuration file has been generated"});
        // The second pass writes over the smtp.dat of the first, so this also shows that replacing
        // an existing file leaves nothing else behind.
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"smtp.dat"});
        EXPECT_EQ(env.messages.shown.back().detail, (folder.path() / "smtp.dat").u16string());
        const DecodedSmtpRecords decoded = ReadBack(editorClass);
        EXPECT_EQ(decoded.settings, WithoutFolder(s));
        // No language was selected here; the test that selects Chinese expects 1 instead.
        EXPECT_EQ(decoded.languageByte, 2);
        EXPECT_EQ(decoded.senderUserPart, u"camera");
    }
}

TEST_F(SmtpFileTest, AutoModeWritesThePresetButLeavesTheSettings) {
    SmtpSettings s = Manual();
    s.mode = MessagingMode::Auto;
    s.countrySlot = 3;    // United Kingdom
    s.operatorIndex = 5;  // Virgin: APN and account, no password
    // Typed values that must not reach the file. The password matters most: the preset has none,
    // and that empty value must still replace the typed one.
    s.apn = u"typed-apn";
    s.gprsPassword = u"typed-pw";
    const SmtpSettings before = s;
    ASSERT_TRUE(Generate(s, KB));
    EXPECT_EQ(s, before);

    const auto preset = LookupGprsPreset(3, 5);
    ASSERT_TRUE(preset.has_value());
    // Mode, country slot and operator index stay as set in s, so they are expected back from the
    // file as well; only the three GPRS fields come from the preset.
    SmtpSettings expected = WithoutFolder(s);
    expected.apn = FromUtf8(preset->apn);
    expected.gprsAccount = FromUtf8(preset->account);
    expected.gprsPassword = FromUtf8(preset->password);
    // These two guard the test data: if the carrier table changed so that this entry lost its APN
    // or gained a password, the case of an empty preset field replacing typed text would go
    // untested.
    EXPECT_FALSE(expected.apn.empty());
    EXPECT_TRUE(expected.gprsPassword.empty());
    EXPECT_EQ(ReadBack(KB).settings, expected);
}

TEST_F(SmtpFileTest, ChineseRequestedOnAnotherSystem) {
    env.app.SelectLanguage(0);  // Chinese on a system that is not Chinese
    ASSERT_TRUE(Generate(Manual(), KA));
    EXPECT_EQ(env.messages.Last(), u"SMTP configuration file has been generated");
    // The file records Chinese although the message above was shown in English.
    EXPECT_EQ(ReadBack(KA).languageByte, 1);
}

TEST_F(SmtpFileTest, ChineseSystemShowsChineseMessages) {
    env.app = AppState(true);
    // Must follow the assignment above, which replaces the whole AppState and any language
    // selected in it.
    env.app.SelectLanguage(0);
    ASSERT_TRUE(Generate(Manual(), KA));
    EXPECT_EQ(env.messages.Last(), u"SMTP配置文件已生成");
    SmtpSettings s = Manual();
    // Too short for a port, so the second run shows a refusal in Chinese after the success
    // message.
    s.smtpPort = u"2";
    EXPECT_FALSE(Generate(s, KA));
    EXPECT_EQ(env.messages.Last(), u"请设置端口");
}

TEST_F(SmtpFileTest, FailedCheckWritesNothing) {
    SmtpSettings s = Manual();
    // The domain has no dot, and the message names the missing character.
    s.recipientEmail = u"me@example";
    EXPECT_FALSE(Generate(s, KB));
    EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{u"Email Error(.)"});
    EXPECT_TRUE(folder.FileNames().empty());
}

TEST_F(SmtpFileTest, UnstorableTextIsRefusedWithItsFieldName) {
    env.app.SelectLanguage(2);  // German: the field is named in the interface language
    SmtpSettings s = Manual();
    s.senderPassword = u"pass\u20acword";  // the euro sign has no byte in code page 437
    EXPECT_FALSE(Generate(s, KA));
    EXPECT_EQ(env.messages.Texts(),
              std::vector<std::u16string>{
                  u"Passwort enthält ein Zeichen, das in der Kameradatei nicht gespeichert werden "
                  u"kann: „€“ (U+20AC)"});
    EXPECT_TRUE(folder.FileNames().empty());
}

TEST_F(SmtpFileTest, FileFailureIsReportedNotCelebrated) {
    // Rename comes after the content has been written under a temporary name, so failing there
    // tests both the report and the removal of that temporary file.
    env.files.FailAt(FileStep::Rename, u"smtp.dat");
    EXPECT_FALSE(Generate(Manual(), KA));
    const std::u16string path = OutputPath(folder.text(), u"smtp.dat");
    EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{FileErrorMessage(
                                        path, u"Injected failure", Language::English)});
    EXPECT_TRUE(folder.FileNames().empty());  // no smtp.dat, and no temporary file
}

// mms.dat was the work file's name in the camera makers' own program; here it is the user's.
TEST_F(SmtpFileTest, AnMmsDatOfTheUserSurvives) {
    const std::vector<std::uint8_t> users = {'k', 'e', 'e', 'p'};
    WriteBytes(folder.path() / "mms.dat", users);
    ASSERT_TRUE(Generate(Manual(), KB));
    EXPECT_EQ(ReadBytes(folder.path() / "mms.dat"), users);
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"mms.dat", "smtp.dat"}));
}

TEST_F(SmtpFileTest, FolderThatDoesNotExist) {
    SmtpSettings s = Manual();
    s.outputFolder = folder.text() + u"/missing";
    EXPECT_FALSE(Generate(s, KA));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    // The reason given by the system differs between platforms, so the expected text is built with
    // an empty reason and compared only as the beginning of the message shown.
    const std::u16string named =
        FileErrorMessage(OutputPath(s.outputFolder, u"smtp.dat"), u"", Language::English);
    EXPECT_EQ(env.messages.Last().substr(0, named.size()), named);
}

TEST_F(SmtpFileTest, AutoModeWithACountryOutsideTheListWritesNothing) {
    SmtpSettings s = Manual();
    s.mode = MessagingMode::Auto;
    // Manual() has filled in an APN, yet the refusal names the APN: in Auto mode the typed one
    // does not stand in for a missing preset.
    s.countrySlot = 42;
    EXPECT_FALSE(Generate(s, KA));
    EXPECT_EQ(env.messages.Texts(), std::vector<std::u16string>{u"GPRS APN"});
    EXPECT_TRUE(folder.FileNames().empty());
}

}  // namespace
}  // namespace quorvel
