// The example profiles of the repository, run through quorvel-cli, give the bytes
// the editors write when a user enters the same settings.

#include "camera/camera_options.hpp"
#include "cli_fixture.hpp"
#include "common/utf.hpp"
#include "mms/mms_editor.hpp"
#include "mms/mms_editor_variant.hpp"
#include "reference_files.hpp"
#include "smtp/smtp_editor.hpp"
#include "smtp/smtp_editor_variant.hpp"

namespace quorvel::testing {
namespace {

// The same two passwords are typed into the editors below; changing one side alone breaks the byte
// comparison.
const std::map<std::string, std::string> kPasswords = {
    {"QUORVEL_MMS_PASSWORD", "pa55word"},
    {"QUORVEL_SMTP_PASSWORD", "s3cret!"},
};

// Queues the folder as the answer to the folder dialog, clicks select and then generate, and reads
// back the file. The clicks use EXPECT_TRUE because the ASSERT macros return without a value and
// so cannot stand in a function that returns one; the callers check the size instead.
std::vector<std::uint8_t> GenerateWithEditor(DialogModel& editor, int selectId, int generateId,
                                             FakeEditorEnvironment& env, const TempFolder& folder,
                                             const char* fileName) {
    env.folders.answers.push_back(folder.text());
    EXPECT_TRUE(editor.UserClicks(selectId));
    EXPECT_TRUE(editor.UserClicks(generateId));
    return ReadBytes(folder.path() / fileName);
}

// The fields set here have to agree with menu.toml. Those not set keep the values of
// InitialSettings, so the run must arrive at the same ones.
TEST_F(CliTest, MenuExampleMatchesTheCameraEditor) {
    CameraSettings target = InitialSettings(8, u"9947");
    target.cameraMode = 2;
    target.imageSize = 0;  // "12MP"
    target.videoSize = 1;  // "1280x720"
    target.pictureNumber = 1;
    target.videoLengthSeconds = 20;
    target.intervalUnit = 0;  // "Sec"
    target.intervalValue = 30;
    target.senseLevel = 1;
    target.timeStamp = 0;
    target.timer1Switch = 1;
    target.timer1StartHour = 6;
    target.timer1StartMinute = 30;
    target.timer1StopHour = 20;
    target.timer1StopMinute = 0;
    target.serialSwitch = 1;
    // Digits stand for themselves and letters go on from 10, so A is 10 and Z is 10 + 25 = 35.
    target.serialCharacters = {10, 7, 35, 0};  // "A7Z0"
    target.beepSound = 0;
    target.sdCycle = 1;
    const auto expected = CameraEditorFile({8}, target);
    // Stops before the run if the editor's side is not a full file, so a failure there is not
    // taken for one of quorvel-cli.
    ASSERT_EQ(expected.size(), 60u);

    // The profile is given by its absolute path because the child runs in the work folder, while
    // "out" is relative to that folder.
    const CliRun run = Cli({"generate", ExampleFile("menu.toml").string(), "--out", "out"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The whole line can go through NativeSeparators, as its only slash is the one in the path.
    EXPECT_EQ(run.out, NativeSeparators("Configuration file is generated: out/menu.dat\n"));
    EXPECT_EQ(ToHex(OutBytes("menu.dat")), ToHex(expected));
    // OutNames lists hidden files too, so a forgotten temporary file would fail here. The runner's
    // own .cli-stdout and .cli-stderr lie one folder higher and do not count.
    EXPECT_EQ(OutNames(), Names{"menu.dat"});
}

TEST_F(CliTest, MmsExampleMatchesTheMmsEditor) {
    FakeEditorEnvironment env;
    // The editor writes into a folder of its own, so its setup.dat cannot be mistaken for the one
    // quorvel-cli writes into "out".
    TempFolder folder;
    env.app.SelectModel(3);  // Quorvel KB2
    MmsEditor editor(env.Context(), MmsEditorClass::CQuorvelKBMMS);
    // Each step is asserted, so an entry the editor refuses stops the test at that line and not
    // later as a puzzling difference in bytes.
    ASSERT_TRUE(editor.UserChooses(kMmsModeList, 1));  // Manual
    ASSERT_TRUE(editor.UserTypes(kMmsPicturesEdit, u"20"));
    ASSERT_TRUE(editor.UserChooses(kMmsPhoneFormatList, 1));  // International
    ASSERT_TRUE(editor.UserTypes(kMmsUrlEdit, u"http://mms.example.net/mms"));
    ASSERT_TRUE(editor.UserTypes(kMmsApnEdit, u"mms.example.net"));
    ASSERT_TRUE(editor.UserTypes(kMmsGatewayEdit, u"10.10.10.10"));
    ASSERT_TRUE(editor.UserTypes(kMmsPortEdit, u"8080"));
    ASSERT_TRUE(editor.UserTypes(kMmsAccountEdit, u"mms"));
    ASSERT_TRUE(editor.UserTypes(kMmsPasswordEdit, u"pa55word"));
    ASSERT_TRUE(editor.UserTypes(kMmsPhone1Edit, u"+4917012345678"));
    ASSERT_TRUE(editor.UserTypes(kMmsEmailEdit, u"camera@example.org"));
    ASSERT_TRUE(editor.UserTypes(kMmsPhone2Edit, u"ranger@example.org"));
    const auto expected = GenerateWithEditor(editor, kMmsSelectButton, 1, env, folder, "setup.dat");
    // The editor's last message is printed on failure, as it may tell why no full file was made.
    ASSERT_EQ(expected.size(), 720u) << ToUtf8(env.messages.Last());

    const CliRun run =
        Cli({"generate", ExampleFile("mms.toml").string(), "--out", "out"}, kPasswords);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "MMS configuration file (URL|APN|Gateway|Port ...) has been generated: " +
                           NativeSeparators("out/setup.dat\n"));
    EXPECT_EQ(ToHex(OutBytes("setup.dat")), ToHex(expected));
    EXPECT_EQ(OutNames(), Names{"setup.dat"});  // no work file left
}

// Works like the MMS test, but picks a country and an operator from the lists where that one types
// the gateway data by hand.
TEST_F(CliTest, SmtpExampleMatchesTheSmtpEditor) {
    FakeEditorEnvironment env;
    TempFolder folder;
    env.app.SelectModel(3);  // Quorvel KB2
    SmtpEditor editor(env.Context(), SmtpEditorClass::CQuorvelKBSmtp);
    ASSERT_TRUE(editor.UserChooses(kSmtpCountryList, 3));   // United Kingdom
    ASSERT_TRUE(editor.UserChooses(kSmtpOperatorList, 0));  // Vodafone
    ASSERT_TRUE(editor.UserTypes(kSmtpDailyLimitEdit, u"10"));
    ASSERT_TRUE(editor.UserTypes(kSmtpServerEdit, u"smtp.example.org"));
    ASSERT_TRUE(editor.UserTypes(kSmtpPortEdit, u"25"));
    ASSERT_TRUE(editor.UserTypes(kSmtpSenderEmailEdit, u"camera@example.org"));
    ASSERT_TRUE(editor.UserTypes(kSmtpSenderPasswordEdit, u"s3cret!"));
    ASSERT_TRUE(editor.UserTypes(kSmtpRecipientEdit, u"ranger@example.org"));
    const auto expected =
        GenerateWithEditor(editor, kSmtpSelectButton, kSmtpGenerateButton, env, folder, "smtp.dat");
    ASSERT_EQ(expected.size(), 720u) << ToUtf8(env.messages.Last());

    // The printed line is not compared here, only the exit code, the bytes and the names in the
    // folder.
    const CliRun run =
        Cli({"generate", ExampleFile("smtp.toml").string(), "--out", "out"}, kPasswords);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ToHex(OutBytes("smtp.dat")), ToHex(expected));
    EXPECT_EQ(OutNames(), Names{"smtp.dat"});
}

}  // namespace
}  // namespace quorvel::testing
