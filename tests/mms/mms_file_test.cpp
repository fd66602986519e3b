/*
 * Runs GenerateMmsFile against a temporary folder and fake editor services, then checks the
 * outcome, the message shown and the bytes on disk. A test usually starts from Settings(), alters
 * what it is about and passes the result to Generate(), which also shows the outcome so that the
 * message log in env can be compared. File() and Decoded() read setup.dat back, raw or as
 * settings, so they need a successful run first. Refused settings must leave no file behind, and a
 * failed write must leave an earlier setup.dat as it was.
 */
#include "mms/mms_file.hpp"

#include <gtest/gtest.h>

#include "common/files/output_path.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "mms/mms_records.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FakeEditorEnvironment;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

class GenerateMmsFileTest : public ::testing::Test {
  protected:
    // The first test expects the TV mode 0x0101 to come back from the file as the single byte
    // 0x01.
    GenerateMmsFileTest() {
        env.app.SetTvMode(0x0101);
        env.configuration.mmsAddend = 0x1357;  // not the compiled default: it must come from here
    }

    // A baseline that Generate accepts as it stands, so a refusal in a test comes from the one
    // thing that test changed. Manual mode matters: the connection texts given here are the ones
    // stored, while Auto mode replaces them with a preset.
    MmsSettings Settings() const {
        MmsSettings s;
        s.mode = MessagingMode::Manual;
        s.phone1 = u"13912345678";
        s.email = u"me@example.org";
        s.url = u"http://mmsc.example";
        s.apn = u"mms";
        s.gateway = u"10.0.0.172";
        s.port = u"80";
        s.outputFolder = folder.text();
        return s;
    }

    // As an editor runs it: the outcome is shown.
    GenerateOutcome::Result Generate(const MmsSettings& s, MmsVariant variant = MmsVariant::Kb,
                                     int model = 8) {
        const GenerateOutcome outcome =
            GenerateMmsFile(env.Context(), s, variant, model, s.outputFolder);
        // The tests compare the whole message log, so showing the outcome here must add exactly
        // one message per run.
        ShowOutcome(env.messages, outcome, env.app.messageLanguage());
        return outcome.result;
    }

    // Reads the disk anew on every call. A test that generates twice has to keep the first bytes
    // before the second run replaces them.
    std::vector<std::uint8_t> File() const { return ReadBytes(folder.path() / "setup.dat"); }

    // Uses EXPECT because gtest's ASSERT macros return without a value and can't be used in a
    // function that returns one. On a failure the caller gets default records: the test is already
    // marked failed, and no empty result is dereferenced.
    DecodedMmsRecords Decoded() const {
        const auto plain = UnscrambleFile(File());
        EXPECT_TRUE(plain);
        if (!plain) return {};
        const auto decoded = DecodeMmsRecords(*plain);
        EXPECT_TRUE(decoded);
        return decoded.value_or(DecodedMmsRecords{});
    }

    // Returns an owning string so that std::vector{English(...)} deduces the element type that the
    // message log is compared with.
    std::u16string English(Message m) const {
        return std::u16string(MessageText(m, Language::English));
    }

    FakeEditorEnvironment env;
    // gtest builds a new fixture for each test, so every test starts with its own folder.
    TempFolder folder;
};

TEST_F(GenerateMmsFileTest, WrittenFileDecodesToTheSettingsAndOnlyThenSucceeds) {
    const MmsSettings s = Settings();
    ASSERT_EQ(Generate(s), GenerateOutcome::Result::Written);
    EXPECT_EQ(env.messages.Texts(), std::vector{English(Message::MmsGenerated)});
    // Listing the whole folder also proves that no work file is left beside setup.dat.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"setup.dat"});
    EXPECT_EQ(env.messages.shown.back().detail, (folder.path() / "setup.dat").u16string());

    const DecodedMmsRecords decoded = Decoded();
    MmsSettings expected = s;
    expected.outputFolder = decoded.settings.outputFolder;  // not stored in the file
    EXPECT_EQ(decoded.settings, expected);
    EXPECT_EQ(decoded.languageByte, env.app.FileLanguageByte());
    EXPECT_EQ(decoded.tvModeByte, 0x01);
    EXPECT_EQ(CarriedAddend(File()), 0);  // Domestic: the plain CRC
}

TEST_F(GenerateMmsFileTest, InternationalDiffersOnlyInTheFormatByteAndTheAddend) {
    ASSERT_EQ(Generate(Settings()), GenerateOutcome::Result::Written);
    const std::vector<std::uint8_t> domestic = File();

    MmsSettings s = Settings();
    s.phoneFormat = PhoneFormat::International;
    ASSERT_EQ(Generate(s), GenerateOutcome::Result::Written);
    const std::vector<std::uint8_t> international = File();

    ASSERT_EQ(international.size(), kScrambledFileSize);
    std::vector<std::size_t> differing;
    // Indexes are collected in ascending order, so front() below is the lowest differing offset.
    for (std::size_t i = 0; i < kScrambledFileSize; ++i) {
        if (domestic[i] != international[i]) differing.push_back(i);
    }
    // Byte 7 of the settings record, and the check value (both of its bytes, whatever the CRCs).
    ASSERT_GE(differing.size(), 2u);
    EXPECT_EQ(differing.front(), 7u);
    // Starts at 1 because entry 0 was checked above. One of the two check bytes may happen to be
    // equal in both files, so the list can hold two entries, such as 7 and 716, or all three.
    for (std::size_t i = 1; i < differing.size(); ++i) {
        EXPECT_TRUE(differing[i] == 716 || differing[i] == 717) << differing[i];
    }
    EXPECT_EQ(CarriedAddend(international), 0x1357);
}

TEST_F(GenerateMmsFileTest, AutoModeStoresThePresetAndLeavesTheSettingsAlone) {
    MmsSettings s = Settings();
    s.mode = MessagingMode::Auto;
    s.countrySlot = 2;
    s.operatorIndex = 2;
    s.url = u"typed but unused";
    s.gateway = u"1234";  // not examined in Auto mode
    const MmsSettings before = s;
    ASSERT_EQ(Generate(s), GenerateOutcome::Result::Written);
    // The preset must go into the file without being copied into the caller's settings, where it
    // would overwrite what the user typed.
    EXPECT_EQ(s, before);

    const auto preset = LookupMmsPreset(2, 2);
    ASSERT_TRUE(preset);
    const MmsSettings stored = Decoded().settings;
    // Widens character by character, which is right for ASCII text alone.
    auto wide = [](std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); };
    EXPECT_EQ(stored.url, wide(preset->url));
    EXPECT_EQ(stored.apn, wide(preset->apn));
    EXPECT_EQ(stored.gateway, wide(preset->gateway));
    EXPECT_EQ(stored.port, wide(preset->port));
    EXPECT_EQ(stored.account, wide(preset->account));
    EXPECT_EQ(stored.password, wide(preset->password));
    EXPECT_EQ(stored.countrySlot, 2);
    EXPECT_EQ(stored.operatorIndex, 2);
    EXPECT_EQ(stored.phone1, s.phone1);
}

// Apart from the send position and the folder everything keeps its default, so empty recipients
// must not stop this combination of variant, model and send entry from being written.
TEST_F(GenerateMmsFileTest, KbModel2SmsWithNothingElseIsWritten) {
    MmsSettings s;
    s.sendPosition = 2;
    s.outputFolder = folder.text();
    ASSERT_EQ(Generate(s, MmsVariant::Kb, 2), GenerateOutcome::Result::Written);
    const auto plain = UnscrambleFile(File());
    ASSERT_TRUE(plain);
    EXPECT_EQ((*plain)[0][0], 2);
    EXPECT_EQ((*plain)[0][1], 3);
}

TEST_F(GenerateMmsFileTest, RefusalsShowTheirMessageAndWriteNothing) {
    struct Case {
        const char* name;
        bool chinese;
        MmsVariant variant;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(MmsSettings&);
        std::u16string message;
    };
    const Case cases[] = {
        {"kb gateway", true, MmsVariant::Kb, [](MmsSettings& s) { s.gateway = u"1234"; },
         u"网关错误(.)"},
        {"generic gateway", true, MmsVariant::Generic, [](MmsSettings& s) { s.gateway = u"1234"; },
         u"彩信网关错误(.)"},
        {"remote control, phone1 empty", true, MmsVariant::Kb,
         [](MmsSettings& s) {
             s.smsRemoteHour = 7;
             s.phone1.clear();
         },
         u"请设置手机号码1"},
        {"remote control, phone1 empty, English", false, MmsVariant::Kb,
         [](MmsSettings& s) {
             s.smsRemoteHour = 7;
             s.phone1.clear();
         },
         u"Phone No. Error(01)"},
        // The chain checks a phone1 of 1 to 4 characters before the remote-control check.
        {"remote control, phone1 of four", true, MmsVariant::Kb,
         [](MmsSettings& s) {
             // Four characters meet the length check first. The Chinese texts tell the two checks
             // apart, while the English text is the same for both, so the Chinese case is the one
             // that proves the order.
             s.smsRemoteHour = 7;
             s.phone1 = u"1234";
         },
         u"手机号码错误(01)"},
        {"remote control, phone1 of four, English", false, MmsVariant::Kb,
         [](MmsSettings& s) {
             s.smsRemoteHour = 7;
             s.phone1 = u"1234";
         },
         u"Phone No. Error(01)"},
        {"phone1 beyond the generic variant's 11 digits", false, MmsVariant::Generic,
         [](MmsSettings& s) { s.phone1 = u"139123456789"; },
         DigitLimitMessage(11, Language::English)},
        {"phone1 beyond 32 international digits", true, MmsVariant::Kb,
         [](MmsSettings& s) {
             s.phoneFormat = PhoneFormat::International;
             s.phone1 = std::u16string(33, u'1');
         },
         DigitLimitMessage(32, Language::Chinese)},
        // Recipients the editor keeps only while an earlier one unlocks them.
        {"phone3 without phone2", false, MmsVariant::Kb,
         [](MmsSettings& s) { s.phone3 = u"me@example.net"; },
         u"phone3 \"me@example.net\" is set without phone2 of 5 or more characters"},
        {"phone2 without phone1 or email", true, MmsVariant::Generic,
         [](MmsSettings& s) {
             // Four characters in phone1 and an empty email both fall short of the 5 that would
             // unlock phone2, so the refusal names phone2.
             s.phone1 = u"1234";
             s.email.clear();
             s.phone2 = u"13912345678";
         },
         u"phone2“13912345678”已设置，但 phone1 或 email 不足 5 个字符"},
        {"auto mode, country outside the list", false, MmsVariant::Kb,
         [](MmsSettings& s) {
             s.mode = MessagingMode::Auto;
             s.countrySlot = 999;
         },
         std::u16string(MessageText(Message::ChoiceOutsideList, Language::English))},
        {"unstorable email", false, MmsVariant::Kb,
         [](MmsSettings& s) { s.email = u"\u540d@example.org"; },
         UnstorableTextMessage(LabelText(Label::Email, Language::English), u'\u540d',
                               Language::English)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh AppState drops the language of the previous case, so the language has to be
        // selected after this assignment.
        env.app = AppState(c.chinese);
        env.app.SelectLanguage(c.chinese ? 0 : 1);
        env.messages.Clear();
        MmsSettings s = Settings();
        c.change(s);
        EXPECT_NE(Generate(s, c.variant, c.variant == MmsVariant::Kb ? 8 : 1),
                  GenerateOutcome::Result::Written);
        EXPECT_EQ(env.messages.Texts(), std::vector{c.message});
        // The folder is shared by all cases, so a file written by one would fail this check in the
        // later ones too.
        EXPECT_TRUE(folder.FileNames().empty());
    }
}

TEST_F(GenerateMmsFileTest, FileFailureIsReportedAndTheGoodFileSurvives) {
    ASSERT_EQ(Generate(Settings()), GenerateOutcome::Result::Written);
    const std::vector<std::uint8_t> good = File();
    env.messages.Clear();

    // Failing at the rename lets the steps before it run, so the test covers the moment when new
    // content exists but has not yet replaced setup.dat.
    env.files.FailAt(FileStep::Rename, u"setup.dat");
    MmsSettings s = Settings();
    // Makes the second file differ from the first. With equal settings the comparison with the
    // good bytes would pass even if setup.dat had been overwritten.
    s.picturesPerDay = 12;
    EXPECT_EQ(Generate(s), GenerateOutcome::Result::FileFailed);
    const std::u16string path = s.outputFolder + kPathSeparator + u"setup.dat";
    EXPECT_EQ(env.messages.Texts(),
              std::vector{FileErrorMessage(path, u"Injected failure", Language::English)});
    EXPECT_EQ(File(), good);
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"setup.dat"});
}

// mms.dat was the work file's name in the camera makers' own program; here it is the user's.
TEST_F(GenerateMmsFileTest, AnMmsDatOfTheUserSurvivesAndAFailedWriteNamesSetupDat) {
    const std::vector<std::uint8_t> users = {'k', 'e', 'e', 'p'};
    WriteBytes(folder.path() / "mms.dat", users);
    ASSERT_EQ(Generate(Settings()), GenerateOutcome::Result::Written);
    EXPECT_EQ(ReadBytes(folder.path() / "mms.dat"), users);
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"mms.dat", "setup.dat"}));

    env.messages.Clear();
    MmsSettings s = Settings();
    // This subfolder is not created, so the write fails for real instead of through an injected
    // failure.
    s.outputFolder = folder.text() + kPathSeparator + u"missing";
    EXPECT_EQ(Generate(s), GenerateOutcome::Result::FileFailed);
    ASSERT_EQ(env.messages.shown.size(), 1u);
    // The reason given by the system varies, so the expected message is built with an empty reason
    // and compared as a prefix of the one shown.
    const std::u16string named =
        FileErrorMessage(OutputPath(s.outputFolder, u"setup.dat"), u"", Language::English);
    EXPECT_EQ(env.messages.Last().substr(0, named.size()), named);
}

TEST_F(GenerateMmsFileTest, LongerExistingFileIsReplacedByExactly720Bytes) {
    // Writing over the old bytes without truncating would leave 4096 - 720 = 3376 of them at the
    // end.
    WriteBytes(folder.path() / "setup.dat", std::vector<std::uint8_t>(4096, 0xAA));
    ASSERT_EQ(Generate(Settings()), GenerateOutcome::Result::Written);
    EXPECT_EQ(File().size(), kScrambledFileSize);
}

}  // namespace
}  // namespace quorvel
