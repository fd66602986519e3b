// Apply profile to card: every file of the profile, or none.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/utf.hpp"
#include "profile/card_application.hpp"
#include "profile/profile_generation.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FixedClock;
using testing::ReadBytes;
using testing::TempFolder;

// A Quorvel KB2 (model 4) writes all three files.
constexpr std::string_view kHead = "model = \"Quorvel KB2\"\nlanguage = \"English\"\n";
// A TOML table header claims the keys that follow it, so kHead has to come first when a profile is
// put together. Behind this text, model and language would be read as menu settings.
constexpr std::string_view kMenu = "[menu]\nimageSize = \"5MP\"\nvideoLengthSeconds = 20\n";
// phone1 has to stay the last key: the refusal test cuts this text from there to its end.
constexpr std::string_view kMms =
    "[mms]\nmode = \"Manual\"\nconnectionType = \"APN\"\nurl = \"http://mms.example.net/mms\"\n"
    "apn = \"mms.example.net\"\ngateway = \"10.10.10.10\"\nport = \"8080\"\n"
    "phoneFormat = \"International\"\nphone1 = \"+4917012345678\"\n";
constexpr std::string_view kSmtp =
    "[smtp]\nmode = \"Auto\"\ncountryPosition = \"United Kingdom\"\n"
    "operatorPosition = \"Vodafone\"\nsmtpServer = \"smtp.example.org\"\nsmtpPort = \"25\"\n"
    "senderEmail = \"camera@example.org\"\nsenderPassword = \"pw\"\n"
    "recipientEmail = \"ranger@example.org\"\n";

struct CardRun {
    TempFolder folder;
    FixedClock clock;
    testing::FaultInjectingFileStore disk;
    ProgramSettings settings;

    std::filesystem::path card() const { return folder.path() / "card"; }

    // The profile lies beside the card folder and not in it, so a test can count what is on the
    // card. Its name matters too: the syntax error case looks for "profile.toml:1" in the message.
    CardApplication Apply(std::string_view profile, int language = 2) {
        std::filesystem::create_directories(card());
        const std::filesystem::path file = folder.path() / "profile.toml";
        testing::WriteBytes(file, std::vector<std::uint8_t>(profile.begin(), profile.end()));
        return ApplyProfileToCard(file.u16string(), card().u16string(), settings, clock, disk,
                                  language);
    }

    // What the generate functions write for the same profile, made in memory.
    MemoryFileStore Expected(std::string_view profile) {
        // The check is an EXPECT because an ASSERT returns without a value, and this method has to
        // return a store. A profile that cannot be read gives an empty store, at which the caller
        // stops.
        const auto read = ReadSettings(profile, "expected", u"9947");
        MemoryFileStore staged;
        EXPECT_TRUE(read) << read.failure();
        if (!read) return staged;
        // Staging with the same card path gives the staged files their full paths on the card, so
        // a test can open the very same paths on the disk.
        StageRequestedFiles(read.value(), settings, clock, card().u16string(), staged);
        return staged;
    }
};

TEST(CardApplicationTest, WritesEveryFileOfTheProfileAndListsThem) {
    // The first profile asks for one section and the second for three, so the list in detail is
    // tested both without and with line breaks between the paths.
    const std::string one = std::string(kHead) + std::string(kMms);
    const std::string all =
        std::string(kHead) + std::string(kMenu) + std::string(kMms) + std::string(kSmtp);
    for (const std::string& profile : {one, all}) {
        CardRun run;
        const CardApplication applied = run.Apply(profile);
        ASSERT_TRUE(applied.written) << ToUtf8(applied.message);
        EXPECT_NE(applied.message.find(u"The profile was written to the card:"),
                  std::u16string::npos);
        const MemoryFileStore expected = run.Expected(profile);
        ASSERT_FALSE(expected.Paths().empty());
        std::u16string listed;
        for (const std::u16string& path : expected.Paths()) {
            EXPECT_EQ(ReadBytes(std::filesystem::path(path)), expected.BytesOf(path));
            listed += (listed.empty() ? u"" : u"\n") + path;
        }
        EXPECT_EQ(applied.detail, listed);
        // The loop above looks at the expected paths alone; this count is what finds an extra
        // file.
        std::size_t onCard = 0;
        for (auto& entry : std::filesystem::directory_iterator(run.card())) {
            (void)entry;
            ++onCard;
        }
        EXPECT_EQ(onCard, expected.Paths().size());  // no temporary file left behind
    }
}

// The refused file is the MMS one (no recipient), after a menu.dat that passed: nothing
// reaches the card, and an old menu.dat stays as it was.
TEST(CardApplicationTest, OneRefusedFileWritesNoneAndIsNamedWithItsReason) {
    CardRun run;
    std::filesystem::create_directories(run.card());
    const std::vector<std::uint8_t> old = {'o', 'l', 'd'};
    testing::WriteBytes(run.card() / "menu.dat", old);
    std::string mms(kMms);
    // Given a position alone, erase removes everything up to the end. The text then ends after the
    // phoneFormat line, so [smtp] still begins on a line of its own.
    mms.erase(mms.find("phone1"));
    const std::string profile = std::string(kHead) + std::string(kMenu) + mms + std::string(kSmtp);
    const CardApplication applied = run.Apply(profile);
    EXPECT_FALSE(applied.written);
    // The menu section passes by itself, so writing file by file would have replaced these bytes
    // before the MMS settings were refused.
    EXPECT_EQ(ReadBytes(run.card() / "menu.dat"), old);
    EXPECT_FALSE(std::filesystem::exists(run.card() / "setup.dat"));
    EXPECT_FALSE(std::filesystem::exists(run.card() / "smtp.dat"));
    EXPECT_NE(applied.message.find(u"Nothing was written to " + run.card().u16string()),
              std::u16string::npos)
        << ToUtf8(applied.message);
    EXPECT_NE(applied.message.find(u"setup.dat was refused:"), std::u16string::npos);

    // The reason is the one the MMS editor's Generate shows for the same settings.
    StagedFiles staged;
    // Staging the same profile in memory gives the expected reason, so a reworded message does not
    // break this test.
    const auto expected =
        StageRequestedFiles(ReadSettings(profile, "p", u"9947").value(), run.settings, run.clock,
                            run.card().u16string(), staged);
    const SectionOutcome* refused = FirstFailedSection(expected);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->fileName, u"setup.dat");
    EXPECT_NE(applied.message.find(refused->outcome.message), std::u16string::npos);
}

// A file the disk refuses at the last step takes back the ones written before it.
TEST(CardApplicationTest, AFailedWriteTakesBackTheFilesWrittenBefore) {
    CardRun run;
    // The fault has to be set before Apply. It names smtp.dat, so the renames of menu.dat and
    // setup.dat are not the ones that fail.
    run.disk.FailAt(FileStep::Rename, u"smtp.dat");
    const CardApplication applied =
        run.Apply(std::string(kHead) + std::string(kMenu) + std::string(kMms) + std::string(kSmtp));
    EXPECT_FALSE(applied.written);
    EXPECT_NE(applied.message.find(u"smtp.dat was refused:"), std::u16string::npos)
        << ToUtf8(applied.message);
    EXPECT_NE(applied.message.find(u"Injected failure"), std::u16string::npos);
    // The card was empty before, so taking back means here that the files are gone, not that older
    // bytes return.
    EXPECT_FALSE(std::filesystem::exists(run.card() / "menu.dat"));
    EXPECT_FALSE(std::filesystem::exists(run.card() / "setup.dat"));
}

TEST(CardApplicationTest, AProfileThatCannotBeUsedWritesNothingAndSaysWhy) {
    struct Case {
        std::string profile;
        std::u16string reason;
    };
    // The cases fail for different reasons: no section at all, a value out of range (61), a
    // section the model does not have, and text that is no valid TOML.
    const Case cases[] = {
        {"model = 4\n", u"nothing to generate"},
        {"model = 4\n[menu]\nvideoLengthSeconds = 61\n", u"61 is outside"},
        {"model = 11\n[mms]\n", u"has no MMS settings"},
        {"model = ", u"profile.toml:1"},
    };
    for (const Case& c : cases) {
        CardRun run;
        // The sentence around the reason is looked for in German, the reasons themselves in the
        // English wording of the cases.
        const CardApplication applied = run.Apply(c.profile, 3);  // German
        EXPECT_FALSE(applied.written);
        EXPECT_NE(applied.message.find(u"kann nicht verwendet werden"), std::u16string::npos);
        EXPECT_NE(applied.message.find(c.reason), std::u16string::npos) << ToUtf8(applied.message);
        // is_empty throws for a path that does not exist; Apply creates the folder before the
        // profile is read, so it is there even after a refusal.
        EXPECT_TRUE(std::filesystem::is_empty(run.card()));
    }
}

}  // namespace
}  // namespace quorvel
