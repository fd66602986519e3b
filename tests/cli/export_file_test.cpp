// export --out: the profile is written with the safe writer, and one that holds
// passwords is readable by its owner only, as the desktop's Save settings... writes it.

#include <filesystem>

#include "cli_fixture.hpp"

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

using ExportFileTest = CliTest;

TEST_F(ExportFileTest, PasswordsWrittenOutMakeTheFileTheOwnersOnly) {
    const CliRun generated =
        Cli({"generate",
             Profile("model = 4\n[smtp]\nmode = \"Manual\"\napn = \"internet\"\n"
                     "gprsPassword = \"gprs-pw\"\nsmtpServer = \"smtp.example.org\"\n"
                     "smtpPort = \"25\"\nsenderEmail = \"a@example.org\"\n"
                     "senderPassword = \"sender-pw\"\nrecipientEmail = \"b@example.org\"\n"),
             "--out", "out"});
    ASSERT_EQ(generated.exitCode, 0) << generated.err;

    // Without the passwords first, so that the same file is then narrowed as it is replaced.
    for (const bool secrets : {false, true}) {
        SCOPED_TRACE(secrets);
        std::vector<std::string> arguments{"export", "out", "--model", "4", "--out", "kb2.toml"};
        if (secrets) arguments.push_back("--show-secrets");
        const CliRun exported = Cli(arguments);
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        const std::string text = ReadText(Work("kb2.toml"));
        EXPECT_EQ(text.find("sender-pw") != std::string::npos, secrets) << text;
#if !defined(_WIN32)
        const fs::perms others = fs::perms::group_all | fs::perms::others_all;
        if (secrets) {
            EXPECT_EQ(fs::status(Work("kb2.toml")).permissions() & others, fs::perms::none);
        }
#endif
    }
    EXPECT_EQ(
        Cli({"export", "out", "--model", "4", "--out", "new.toml", "--show-secrets"}).exitCode, 0);
#if !defined(_WIN32)
    EXPECT_EQ(fs::status(Work("new.toml")).permissions() & fs::perms::all, fs::perms(0600));
#endif
}

}  // namespace
}  // namespace quorvel::testing
