// What generate refuses, with which message and exit code; and that nothing is left in the
// output folder afterwards, neither a file nor a temporary or work file.

#include "cli_fixture.hpp"

namespace quorvel::testing {
namespace {

// Runs generate and other commands with input they must turn down, and checks the exit code, the
// words on standard error and the state of the output folder. A table row pairs a profile's text
// with the refusal it must bring, and one loop feeds the rows through Cli. The tests after it
// prepare files and folders first or look at single messages and arguments. The exit codes tell
// the causes apart: 2 for a profile, option or usage error, 1 for a value that the editors' own
// checks refuse, 3 for an output file that cannot be written.
struct Refusal {
    const char* what;
    std::string settings;
    int exitCode;
    std::string message;  // a part of stderr
    std::vector<std::string> options = {};
    std::map<std::string, std::string> environment = {};
};

// A filled-in [smtp] section without its header and mode, so that a row can put its own header
// before it and add the settings under test after it. It must stand above kRefusals: both are
// initialised at run time in the order of their definitions, and rows there copy this text.
const std::string kSmtpValid =
    "smtpServer = \"mail.example.org\"\nsmtpPort = \"25\"\nsenderEmail = \"a@b.org\"\n"
    "senderPassword = \"pw\"\nrecipientEmail = \"c@d.org\"\n";

const Refusal kRefusals[] = {
    // Profile errors: exit code 2, the file and line, the field and what it takes.
    {"unknown model index", "model = 99\n[menu]\n", 2,
     "profile.toml:1: model: 99 is no model; expected 1..17 or a name"},
    {"unknown model name", "model = \"Quorvel ZZ9\"\n[menu]\n", 2,
     "model: \"Quorvel ZZ9\" is no model"},
    {"model missing", "[menu]\n", 2, "model: missing"},
    {"unknown field", "model = 8\n[menu]\nvideoLength = 3\n", 2,
     "profile.toml:3: [menu] videoLength: no such setting of CQuorvelKFMenu (model 8)"},
    {"camera field of another class", "model = 8\n[menu]\nrecycle = \"On\"\n", 2,
     "[menu] recycle: a setting of CQuorvelKJMenu (models 11, 12), not of CQuorvelKFMenu "
     "(model 8)"},
    {"SMTP field of the other class", "model = 3\n[smtp]\nsmtpStatus = \"VGA\"\n", 2,
     "[smtp] smtpStatus: a setting of CQuorvelKBSmtp (models 4, 7, 8, 10, 13, 15, 16, 17), not "
     "of CQuorvelKASmtp (models 3, 5, 6, 9)"},
    {"number out of range", "model = 8\n[menu]\nvideoLengthSeconds = 61\n", 2,
     "[menu] videoLengthSeconds: 61 is outside 1..60"},
    {"number below its range", "model = 4\n[mms]\npicturesPerDay = -1\n", 2,
     "[mms] picturesPerDay: -1 is outside 0..99"},
    {"choice not of this model's list", "model = 8\n[menu]\nimageSize = \"1.3MP\"\n", 2,
     "[menu] imageSize: \"1.3MP\" is not an option here; expected \"12MP\", \"5MP\", \"2MP\" or a "
     "position 0..2"},
    {"choice position out of range", "model = 8\n[menu]\ncameraMode = 3\n", 2,
     "[menu] cameraMode: 3 is not a position of its list (0..2)"},
    {"operator of another country", "model = 4\n[mms]\ncountrySlot = 0\noperatorIndex = \"O2\"\n",
     2,
     "[mms] operatorIndex: \"O2\" is not an option here; expected \"China Mobile\", \"China "
     "Unicom\""},
    {"interval 0 minutes", "model = 8\n[menu]\nintervalValue = 0\n", 2,
     "[menu] intervalValue: 0 is outside 1..60 with the unit \"Min\""},
    {"latitude beyond 90 degrees",
     "model = 11\n[menu]\nlatitudeDegrees = 90\nlatitudeSeconds = 1\n", 2,
     "profile.toml:4: [menu] latitudeSeconds: 1, but at 90 degrees the minutes and seconds "
     "must be 0"},
    {"text too long", "model = 8\n[smtp]\nsmtpPort = \"12345678901\"\n", 2,
     "[smtp] smtpPort: 11 characters, at most 10 fit"},
    {"serial characters", "model = 1\n[menu]\nserialCharacters = \"AB-1\"\n", 2,
     "[menu] serialCharacters: must be exactly 4 characters, each 0-9 or A-Z"},
    {"typed connection settings in Auto mode", "model = 4\n[mms]\nmode = \"Auto\"\nurl = \"x\"\n",
     2, "[mms] url: Auto mode takes it from the carrier preset"},
    {"carrier choice in Manual mode", "model = 4\n[smtp]\nmode = 1\ncountryPosition = 2\n", 2,
     "[smtp] countryPosition: Manual mode has no carrier choice"},
    {"output folder in the file", "model = 8\n[menu]\noutputFolder = \"/tmp\"\n", 2,
     "[menu] outputFolder: the folder comes from --out"},
    {"password given twice", "model = 4\n[mms]\nmode = 1\npassword = \"a\"\npassword-env = \"B\"\n",
     2, "[mms] password: give either password or password-env"},
    {"environment variable not set",
     "model = 4\n[smtp]\nsenderPassword-env = \"QUORVEL_TEST_UNSET_VARIABLE\"\n", 2,
     "[smtp] senderPassword: the environment variable QUORVEL_TEST_UNSET_VARIABLE is not set"},
    {"only passwords from the environment", "model = 4\n[smtp]\nsmtpServer-env = \"HOME\"\n", 2,
     "[smtp] smtpServer-env: only passwords can come from the environment"},
    {"MMS section for a model without MMS", "model = 11\n[mms]\n", 2,
     "[mms]: model 11 (Quorvel KJ3) has no MMS settings"},
    {"SMTP section for a model without SMTP", "model = 2\n[smtp]\n", 2,
     "[smtp]: model 2 (Quorvel KB1) has no SMTP settings"},
    {"unknown top-level setting", "model = 8\ntvmode = 1\n[menu]\n", 2,
     "profile.toml:2: tvmode: no such setting"},
    {"impossible clock", "model = 8\nclock = \"2015-02-29 10:00:00\"\n[menu]\n", 2,
     "clock: the day 29 is outside 1..28"},
    {"clock out of the camera's years", "model = 8\nclock = \"2032-01-01 00:00:00\"\n[menu]\n", 2,
     "clock: the year 2032 is outside 2010..2031"},
    {"nothing to generate", "model = 8\n", 2, "nothing to generate"},
    {"malformed file", "model = 8\n[menu\ncameraMode = 1\n", 2,
     "profile.toml:2:6: Error while parsing table header"},
    {"a wrong addend",
     "model = 8\n[menu]\n",
     2,
     "--mms-addend 70000: expected 0..65535, in decimal or as 0x hex",
     {"--mms-addend", "70000"}},
    // The editors' checks: exit code 1 and the editor's own message.
    {"SMTP check", "model = 8\n[smtp]\nsmtpServer = \"x\"\n", 1, "[smtp] Smtp Server"},
    {"SMTP check in Chinese", "model = 8\nlanguage = \"Chinese\"\nsystem-language = 2052\n[smtp]\n",
     1, "[smtp] 请输入Smtp Server地址"},
    {"MMS check", "model = 4\n[mms]\nemail = \"camera.example.org\"\n", 1, "[mms] Email Error(@)"},
    {"MMS phone digit limit", "model = 8\n[mms]\nphone1 = \"1234567890123\"\n", 1,
     "[mms] The max allowable number of digits phone 12!"},
    {"text the code page cannot hold",
     "model = 4\n[mms]\nphone1 = \"0171234567\"\nemail = \"kamera€@example.org\"\n", 1,
     "\"€\" (U+20AC)"},
    // The command line speaks English: a German file's refused field is named in English too.
    {"text the code page cannot hold, in a German file",
     "model = 8\nlanguage = \"Deutsch\"\n[smtp]\nmode = \"Manual\"\napn = \"internet\"\n"
     "smtpServer = \"mail€.example.org\"\nsmtpPort = \"25\"\nsenderEmail = \"a@b.org\"\n"
     "senderPassword = \"pw\"\nrecipientEmail = \"c@d.org\"\n",
     1, "[smtp] Smtp Server contains a character that cannot be stored in the camera file"},
    {"Auto mode with an operator without MMS settings",
     "model = 4\n[mms]\nmode = \"Auto\"\ncountrySlot = \"Australia\"\noperatorIndex = \"Mic1\"\n"
     "phone1 = \"0171234567\"\n",
     1, "[mms] No MMS settings (URL and APN) are known for this operator. Please choose Manual"},
    {"Auto mode with an operator without a GPRS APN",
     "model = 3\n[smtp]\n" + kSmtpValid +
         "mode = \"Auto\"\ncountryPosition = \"Slovenia\"\noperatorPosition = \"izimobil\"\n",
     1, "[smtp] No GPRS APN is known for this operator. Please choose Manual"},
    {"Auto mode without a GPRS APN in Chinese",
     "model = 3\nlanguage = \"Chinese\"\nsystem-language = 2052\n[smtp]\n" + kSmtpValid +
         "countryPosition = 6\noperatorPosition = 3\n",
     1, "[smtp] 没有该运营商的GPRS APN。请选择手动并输入这些设置"},
    // The MMS editor never keeps phone2 without phone1 or an e-mail address that unlocks it.
    {"phone2 without the recipient that unlocks it",
     "model = 2\n[mms]\nsendPosition = \"SMS\"\nphone2 = \"13912345678\"\n", 1,
     "[mms] phone2 \"13912345678\" is set without phone1 or email of 5 or more characters"},
    {"one refused section stops every file",
     "model = 8\n[menu]\ncameraMode = 1\n[smtp]\n" + kSmtpValid + "phoneNumber = \"123\"\n", 1,
     "[smtp] Phone No. Error"},
};

// One output folder serves the whole table, so a file left behind by one row also fails the rows
// after it; the first trace reported names the row that caused it.
TEST_F(CliTest, GenerateRefusesWithMessageAndExitCodeAndWritesNothing) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.what);
        std::vector<std::string> arguments{"generate", Profile(r.settings), "--out", "out"};
        arguments.insert(arguments.end(), r.options.begin(), r.options.end());
        const CliRun run = Cli(arguments, r.environment);
        EXPECT_EQ(run.exitCode, r.exitCode) << run.err;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(OutNames(), Names{});
    }
}

// The profile asks for Chinese without system-language = 2052, unlike the Chinese rows of
// kRefusals: the messages then come in English, yet the setting itself still reaches the file.
TEST_F(CliTest, ChineseOnAnEnglishSystemGivesEnglishMessagesAndLanguageByteOne) {
    const auto settings = Profile("model = 8\nlanguage = \"Chinese\"\n[menu]\n[smtp]\n");
    const CliRun refused = Cli({"generate", settings, "--out", "out"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("[smtp] Smtp Server"), std::string::npos) << refused.err;

    // The [smtp] section, refused above, is left out here so that a menu.dat gets written.
    const CliRun written =
        Cli({"generate", Profile("model = 8\nlanguage = \"Chinese\"\n[menu]\n"), "--out", "out"});
    EXPECT_EQ(written.exitCode, 0) << written.err;
    // Byte 29 follows the language of the profile and not that of the messages: it holds 1
    // although the messages were English, for which inspect shows language byte 2.
    EXPECT_EQ(OutBytes("menu.dat")[29], 1);
}

// generate must neither create the folder it is given nor touch a file that stands in its place.
// Both cases fail when menu.dat is to be written, with the folder shown as typed.
TEST_F(CliTest, FolderThatCannotBeWritten) {
    WriteText(Work("plain-file"), "not a folder");
    const auto settings = Profile("model = 8\n[menu]\n");
    struct Case {
        std::string folder;
        std::string reason;
    };
#if defined(_WIN32)
    // For a path that runs through a plain file Windows reports that the path is not found, where
    // POSIX systems report ENOTDIR.
    const std::string kUnderAFile = "(No such file or directory)";
#else
    const std::string kUnderAFile = "(Not a directory)";
#endif
    for (const Case& c : {Case{"plain-file/sub", kUnderAFile},
                          Case{"missing-folder", "(No such file or directory)"}}) {
        SCOPED_TRACE(c.folder);
        const CliRun run = Cli({"generate", settings, "--out", c.folder});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_NE(run.err.find("File operation failed: " + c.folder +
                               NativeSeparators("/menu.dat ") + c.reason),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(std::filesystem::exists(Work(c.folder)));
    }
    EXPECT_EQ(ReadText(Work("plain-file")), "not a folder");
}

TEST_F(CliTest, AFailingSecondFileGivesTheFirstItsOldContentsBack) {
    // A folder where setup.dat should go: menu.dat is written first, then setup.dat fails.
    std::filesystem::create_directory(Out() / "setup.dat");
    // Contents that no profile could produce, so that a menu.dat left over from the new run cannot
    // pass for the old one.
    WriteText(Out() / "menu.dat", "the old menu.dat");
    const auto settings =
        Profile("model = 4\n[menu]\ncameraMode = 1\n[mms]\nphone1 = \"0171234567\"\n");
    const CliRun run = Cli({"generate", settings, "--out", "out"});
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find(NativeSeparators("out/setup.dat")), std::string::npos) << run.err;
    EXPECT_EQ(ReadText(Out() / "menu.dat"), "the old menu.dat");
    // setup.dat is the blocking folder, which OutNames lists too; a backup or temporary file left
    // behind would show up as a third name.
    EXPECT_EQ(OutNames(), (Names{"menu.dat", "setup.dat"}));

    // Without an old file the new one goes again.
    std::filesystem::remove(Out() / "menu.dat");
    EXPECT_EQ(Cli({"generate", settings, "--out", "out"}).exitCode, 3);
    EXPECT_EQ(OutNames(), Names{"setup.dat"});
}

// A profile that cannot be read counts as a profile error with exit code 2, unlike an output file
// that cannot be written, which gives 3. The second run names the output folder itself as the
// profile: it exists, so "No such file" would be the wrong message.
TEST_F(CliTest, ProfileThatCannotBeRead) {
    const CliRun missing = Cli({"generate", "no-such.toml", "--out", "out"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("no-such.toml: No such file or directory"), std::string::npos);
    const CliRun folder = Cli({"generate", "out", "--out", "out"});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.err.find("out: a folder, not a file"), std::string::npos);
}

TEST_F(CliTest, UsageErrors) {
    // The first element spells out its type, which the braced lists after it then take on. Between
    // them the lists leave out the command or a required argument, name an unknown command, or ask
    // for model 18, one past the last.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                      {"generate"},
                                                      {"generate", "x.toml"},
                                                      {"frobnicate"},
                                                      {"inspect"},
                                                      {"export", "out"},
                                                      {"inspect", "out", "--model", "18"}}) {
        // The empty list has no element 0, and reading it would be undefined behaviour.
        SCOPED_TRACE(arguments.empty() ? "" : arguments[0]);
        EXPECT_EQ(Cli(arguments).exitCode, 2);
    }
    const CliRun help = Cli({"generate", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--out"), std::string::npos);
}

// The program builds only the parser of the command that comes first; each command must still
// be found under its own name, and another command's name after it must still be refused.
TEST_F(CliTest, EveryCommandAnswersToItsName) {
    for (const std::string command : {"generate", "inspect", "export", "models", "carriers"}) {
        SCOPED_TRACE(command);
        const CliRun help = Cli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        // The space after the name keeps a longer command name with the same beginning from
        // matching.
        EXPECT_NE(help.out.find("Usage: quorvel-cli " + command + " "), std::string::npos);
    }
    // The same arguments must succeed first; only then is it certain that the refusals below come
    // from the extra word and from nothing else in the call.
    const std::string settings = Profile("model = 8\n[menu]\n");
    ASSERT_EQ(Cli({"generate", settings, "--out", "out"}).exitCode, 0);
    // The file of the good run has to go, or the check for an empty output folder below would fail
    // for the wrong reason.
    std::filesystem::remove(Out() / "menu.dat");
    // Another command's name and the command's own name repeated are both refused as surplus
    // arguments.
    for (const std::string other : {"models", "generate"}) {
        SCOPED_TRACE(other);
        const CliRun extra = Cli({"generate", settings, "--out", "out", other});
        EXPECT_EQ(extra.exitCode, 2);
        EXPECT_NE(extra.err.find("not expected: " + other), std::string::npos);
        EXPECT_EQ(OutNames(), Names{});
    }
}

}  // namespace
}  // namespace quorvel::testing
