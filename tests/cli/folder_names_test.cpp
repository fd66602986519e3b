// Folder and file names beyond ASCII through the command line: arguments, files and messages
// are UTF-8 on every system (on Windows the arguments arrive as UTF-16 and the files are
// opened through the wide-character functions).

#include "cli_fixture.hpp"

namespace quorvel::testing {
namespace {

// Runs the command line with folder names, a profile name and a password that hold accented or
// Chinese characters, and looks for the same characters in the files and messages that come back.
// Each test prepares its input in the fixture's work folder or the environment, calls Cli, and
// compares the exit code, the text and, where files are written, what they hold. The passwords
// here serve the examples that the first test generates.
const std::map<std::string, std::string> kPasswords = {
    {"QUORVEL_MMS_PASSWORD", "pa55word"},
    {"QUORVEL_SMTP_PASSWORD", "s3cret!"},
};

// The nested folder comes last, so the listing of Données is taken before 相机 exists in it. Its
// inner slash stays as typed in the messages, even where the separator added before the file name
// is a backslash.
const char* const kFolders[] = {"Données", "相机", "Données/相机"};

TEST_F(CliTest, GenerateAndInspectInFoldersNamedBeyondAscii) {
    for (const std::string folder : kFolders) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(work.path() / Utf8Path(folder));
        // The folder as given, joined to the file name with this system's separator.
        const std::string shown = folder + NativeSeparators("/");
        for (const auto& [example, line] :
             {std::pair{"menu.toml", "Configuration file is generated: " + shown + "menu.dat"},
              std::pair{"mms.toml", "has been generated: " + shown + "setup.dat"},
              std::pair{"smtp.toml", "has been generated: " + shown + "smtp.dat"}}) {
            const CliRun run =
                Cli({"generate", Utf8Text(ExampleFile(example)), "--out", folder}, kPasswords);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
        }
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(work.path() / Utf8Path(folder))) {
            if (entry.is_regular_file()) names.push_back(Utf8Text(entry.path().filename()));
        }
        // directory_iterator promises no order, so the names are sorted before the comparison,
        // which also fails on any extra regular file.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (Names{"menu.dat", "setup.dat", "smtp.dat"}));

        const CliRun inspected = Cli({"inspect", folder});
        EXPECT_EQ(inspected.exitCode, 0) << inspected.err;
        for (const char* file : {"menu.dat", "setup.dat", "smtp.dat"}) {
            const std::string expected = shown + file + ": " + file + ", sound";
            EXPECT_NE(inspected.out.find(expected), std::string::npos) << inspected.out;
        }
    }
}

TEST_F(CliTest, ProfileNamedBeyondAscii) {
    const std::string name = "réglages 相机.toml";
    WriteText(work.path() / Utf8Path(name), ReadText(ExampleFile("menu.toml")));
    const CliRun run = Cli({"generate", name, "--out", "out"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(OutBytes("menu.dat").size(), 60u);

    // The same file is overwritten with a bad model on its first line, so the message must carry
    // the whole name followed by :1.
    WriteText(work.path() / Utf8Path(name), "model = 99\n[menu]\n");
    const CliRun refused = Cli({"generate", name, "--out", "out"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find(name + ":1: model: 99 is no model"), std::string::npos)
        << refused.err;
}

TEST_F(CliTest, AMissingFolderNamedBeyondAsciiIsNamedReadably) {
    const CliRun run =
        Cli({"generate", Profile("model = 8\n[menu]\n"), "--out", "absent/Données 相机"});
    // Exit code 3 stands for a failed file operation, as against 2 for an error in the profile.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(
        run.err.find("File operation failed: absent/Données 相机" + NativeSeparators("/menu.dat")),
        std::string::npos)
        << run.err;
}

TEST_F(CliTest, PasswordsFromTheEnvironmentKeepCharactersBeyondAscii) {
    const CliRun run = Cli({"generate",
                            Profile("model = 4\n[smtp]\n"
                                    "smtpServer = \"mail.example.org\"\n"
                                    "smtpPort = \"25\"\n"
                                    "senderEmail = \"a@b.org\"\n"
                                    "senderPassword-env = \"QUORVEL_PW\"\n"
                                    "recipientEmail = \"c@d.org\"\n"),
                            "--out", "out"},
                           {{"QUORVEL_PW", "mot-de-passé"}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Without --show-secrets inspect hides the password, and the test could not see whether é
    // survived the way from the environment into smtp.dat and back.
    const CliRun inspected = Cli({"inspect", "out/smtp.dat", "--show-secrets"});
    EXPECT_NE(inspected.out.find("mot-de-passé"), std::string::npos) << inspected.out;
}

}  // namespace
}  // namespace quorvel::testing
