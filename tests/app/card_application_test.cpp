// Apply profile to card: every file of the profile, or none.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/card_application_text.hpp"
#include "common/utf.hpp"
#include "profile/card_application.hpp"
#include "profile/profile_error_text.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_texts.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FixedClock;
using testing::ReadBytes;
using testing::TempFolder;

// A Quorvel KB2 (model 4) writes all three files.
constexpr std::string_view kHead = "model = \"Quorvel KB2\"\nlanguage = \"English\"\n";
constexpr std::string_view kMenu = "[menu]\nimageSize = \"5MP\"\nvideoLengthSeconds = 20\n";
constexpr std::string_view kMms =
    "[mms]\nmode = \"Manual\"\nconnectionType = \"APN\"\nurl = \"http://mms.example.net/mms\"\n"
    "apn = \"mms.example.net\"\ngateway = \"10.10.10.10\"\nport = \"8080\"\n"
    "phoneFormat = \"International\"\nphone1 = \"+4917012345678\"\n";
constexpr std::string_view kSmtp =
    "[smtp]\nmode = \"Auto\"\ncountryPosition = \"United Kingdom\"\n"
    "operatorPosition = \"Vodafone\"\nsmtpServer = \"smtp.example.org\"\nsmtpPort = \"25\"\n"
    "senderEmail = \"camera@example.org\"\nsenderPassword = \"pw\"\n"
    "recipientEmail = \"ranger@example.org\"\n";

// The disk, where smtp.dat fails at its rename and menu.dat, once written, can be neither
// written nor removed again: its earlier contents cannot be put back.
class NoWayBack : public testing::FaultInjectingFileStore {
  protected:
    std::optional<SystemFault> InjectedFault(FileStep step, const std::u16string& path) override {
        if (path.ends_with(u"smtp.dat") && step == FileStep::Rename) {
            return SystemFault{"Injected failure"};
        }
        if (!path.ends_with(u"menu.dat")) return std::nullopt;
        if (menuWritten && (step == FileStep::Create || step == FileStep::Delete)) {
            return SystemFault{"Card pulled"};
        }
        if (step == FileStep::Rename) menuWritten = true;
        return std::nullopt;
    }
    bool menuWritten = false;
};

// What the user is shown after Apply.
struct Applied {
    bool written = false;
    std::u16string message;
    std::u16string detail;
};

template <typename Disk = testing::FaultInjectingFileStore>
struct CardRun {
    TempFolder folder;
    FixedClock clock;
    Disk disk;
    ProgramConfiguration configuration;

    std::filesystem::path card() const { return folder.path() / "card"; }

    Applied Apply(std::string_view profile, Language language = Language::English) {
        std::filesystem::create_directories(card());
        const std::filesystem::path file = folder.path() / "profile.toml";
        testing::WriteBytes(file, std::vector<std::uint8_t>(profile.begin(), profile.end()));
        const CardApplication applied =
            ApplyProfileToCard(file.u16string(), card().u16string(), configuration, clock, disk);
        const ExplainedMessage text = CardApplicationText(applied, language);
        return {applied.written(), text.text, text.detail};
    }

    // What the generate functions write for the same profile, made in memory.
    MemoryFileStore Expected(std::string_view profile) {
        const auto read = ReadProfile(profile, "expected", u"9947");
        MemoryFileStore staged;
        EXPECT_TRUE(read) << ProfileErrorLine(read.failure());
        if (!read) return staged;
        StageRequestedFiles(read.value(), configuration, clock, card().u16string(), staged);
        return staged;
    }
};

TEST(CardApplicationTest, WritesEveryFileOfTheProfileAndListsThem) {
    const std::string one = std::string(kHead) + std::string(kMms);
    const std::string all =
        std::string(kHead) + std::string(kMenu) + std::string(kMms) + std::string(kSmtp);
    for (const std::string& profile : {one, all}) {
        CardRun<> run;
        const Applied applied = run.Apply(profile);
        ASSERT_TRUE(applied.written) << ToUtf8(applied.message);
        EXPECT_EQ(applied.message, u"The profile was written to the card:");
        const MemoryFileStore expected = run.Expected(profile);
        ASSERT_FALSE(expected.Paths().empty());
        std::u16string listed;
        for (const std::u16string& path : expected.Paths()) {
            EXPECT_EQ(ReadBytes(std::filesystem::path(path)), expected.BytesOf(path));
            listed += (listed.empty() ? u"" : u"\n") + path;
        }
        // The files first, then what comes after them: the clock (where menu.dat is written)
        // and the next card.
        EXPECT_TRUE(applied.detail.starts_with(listed + u"\n\n")) << ToUtf8(applied.detail);
        EXPECT_TRUE(applied.detail.ends_with(
            u"\n\n" + ProfileMessage(ProfileText::NextCard, Language::English)));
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
    CardRun<> run;
    std::filesystem::create_directories(run.card());
    const std::vector<std::uint8_t> old = {'o', 'l', 'd'};
    testing::WriteBytes(run.card() / "menu.dat", old);
    std::string mms(kMms);
    mms.erase(mms.find("phone1"));
    const std::string profile = std::string(kHead) + std::string(kMenu) + mms + std::string(kSmtp);
    const Applied applied = run.Apply(profile);
    EXPECT_FALSE(applied.written);
    EXPECT_EQ(ReadBytes(run.card() / "menu.dat"), old);
    EXPECT_FALSE(std::filesystem::exists(run.card() / "setup.dat"));
    EXPECT_FALSE(std::filesystem::exists(run.card() / "smtp.dat"));
    EXPECT_NE(applied.message.find(u"Nothing was written to " + run.card().u16string()),
              std::u16string::npos)
        << ToUtf8(applied.message);
    EXPECT_NE(applied.message.find(u"setup.dat was refused:"), std::u16string::npos);

    // The reason is the one the MMS editor's Generate shows for the same settings.
    StagedFiles staged;
    const auto expected =
        StageRequestedFiles(ReadProfile(profile, "p", u"9947").value(), run.configuration,
                            run.clock, run.card().u16string(), staged);
    const SectionOutcome* refused = FirstFailedSection(expected);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->fileName, u"setup.dat");
    EXPECT_NE(applied.message.find(GenerateOutcomeText(refused->outcome, Language::English).text),
              std::u16string::npos);
}

// A German interface names the refused file's reason in German too, whatever language the
// profile writes into the files.
TEST(CardApplicationTest, TheRefusalIsInTheInterfaceLanguage) {
    CardRun<> run;
    std::string mms(kMms);
    mms.erase(mms.find("phone1"));
    const Applied applied = run.Apply(std::string(kHead) + mms, Language::German);
    EXPECT_FALSE(applied.written);
    const std::u16string german(MessageText(Message::PhoneEmailError0, Language::German));
    ASSERT_NE(german, MessageText(Message::PhoneEmailError0, Language::English));
    EXPECT_NE(applied.message.find(
                  ProfileMessage(ProfileText::RefusedFile, Language::German, u"setup.dat") + u" " +
                  german),
              std::u16string::npos)
        << ToUtf8(applied.message);
}

// A file the disk cannot write takes back the ones written before it, and is named as a file
// that could not be written: no check refused it. A failure after the file was replaced (the
// folder's flush) takes that file back too.
TEST(CardApplicationTest, AFailedWriteTakesBackEveryFileAndIsNoRefusal) {
    for (const FileStep step : {FileStep::Rename, FileStep::FlushFolder}) {
        CardRun<> run;
        run.disk.FailAt(step, u"smtp.dat");
        const Applied applied = run.Apply(std::string(kHead) + std::string(kMenu) +
                                          std::string(kMms) + std::string(kSmtp));
        EXPECT_FALSE(applied.written);
        EXPECT_TRUE(applied.message.starts_with(u"Nothing was written to " +
                                                run.card().u16string() +
                                                u".\nsmtp.dat could not be written: "))
            << ToUtf8(applied.message);
        EXPECT_EQ(applied.message.find(u"refused"), std::u16string::npos);
        EXPECT_NE(applied.message.find(u"Injected failure"), std::u16string::npos);
        EXPECT_EQ(applied.detail, ProfileMessage(ProfileText::TryAgain, Language::English));
        EXPECT_TRUE(std::filesystem::is_empty(run.card())) << static_cast<int>(step);
    }
}

// When an earlier file cannot get its old contents back, the message says which file holds
// the new ones instead of "Nothing was written".
TEST(CardApplicationTest, AFileThatCannotBeTakenBackIsNamed) {
    CardRun<NoWayBack> run;
    std::filesystem::create_directories(run.card());
    testing::WriteBytes(run.card() / "setup.dat", {'o', 'l', 'd'});
    const Applied applied =
        run.Apply(std::string(kHead) + std::string(kMenu) + std::string(kMms) + std::string(kSmtp));
    EXPECT_FALSE(applied.written);
    const std::u16string menuPath = (run.card() / "menu.dat").u16string();
    EXPECT_TRUE(applied.message.starts_with(
        ProfileMessage(ProfileText::NotAllWritten, Language::English, run.card().u16string())))
        << ToUtf8(applied.message);
    EXPECT_EQ(applied.message.find(u"Nothing was written"), std::u16string::npos);
    EXPECT_TRUE(applied.message.ends_with(
        ProfileMessage(ProfileText::NewContentsKept, Language::English, u"\n" + menuPath)))
        << ToUtf8(applied.message);
    EXPECT_EQ(ReadBytes(run.card() / "setup.dat"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(std::filesystem::exists(run.card() / "smtp.dat"));
    EXPECT_TRUE(std::filesystem::exists(run.card() / "menu.dat"));
}

// Every card gets the computer's time of its own writing, whatever clock the profile names
// (one exported from a card carries that card's), and the message says so.
TEST(CardApplicationTest, EveryCardGetsTheComputersTimeOfItsWriting) {
    CardRun<> run;
    const std::string withoutClock = std::string(kHead) + std::string(kMenu);
    const std::string withClock =
        std::string(kHead) + "clock = \"2013-01-02 03:04:05\"\n" + std::string(kMenu);
    for (const LocalTime now :
         {LocalTime{2014, 5, 7, 10, 20, 30}, LocalTime{2015, 6, 8, 11, 0, 1}}) {
        run.clock.time = now;
        const Applied applied = run.Apply(withClock);
        ASSERT_TRUE(applied.written) << ToUtf8(applied.message);
        const MemoryFileStore expected = run.Expected(withoutClock);
        EXPECT_EQ(ReadBytes(run.card() / "menu.dat"), expected.BytesOf(expected.Paths()[0]));
        char shown[32];
        std::snprintf(shown, sizeof shown, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month,
                      now.day, now.hour, now.minute, now.second);
        EXPECT_NE(applied.detail.find(ProfileMessage(ProfileText::ClockOfWriting, Language::English,
                                                     FromUtf8(shown)) +
                                      u"\n" +
                                      ProfileMessage(ProfileText::ProfileClockNotUsed,
                                                     Language::English, u"2013-01-02 03:04:05")),
                  std::u16string::npos)
            << ToUtf8(applied.detail);
    }
    // Without a menu.dat no clock is written, and none is spoken of.
    const Applied mms = run.Apply(std::string(kHead) + std::string(kMms));
    ASSERT_TRUE(mms.written);
    EXPECT_EQ(mms.detail.find(u"clock"), std::u16string::npos) << ToUtf8(mms.detail);
}

TEST(CardApplicationTest, AProfileThatCannotBeUsedWritesNothingAndSaysWhy) {
    struct Case {
        std::string profile;
        std::u16string reason;
    };
    const Case cases[] = {
        {"model = 4\n", u"nichts zu erzeugen"},
        {"model = 4\n[menu]\nvideoLengthSeconds = 61\n",
         u":3: [menu] videoLengthSeconds: 61 liegt außerhalb von 1..60"},
        {"model = 11\n[mms]\n", u"hat keine MMS-Einstellungen"},
        // No TOML: the place in German, then the parser's own words.
        {"model = ", u"Zeile 1, Spalte 9 ist kein gültiger Text eines Profils (TOML):\n"},
    };
    for (const Case& c : cases) {
        CardRun<> run;
        const Applied applied = run.Apply(c.profile, Language::German);  // German
        EXPECT_FALSE(applied.written);
        EXPECT_NE(applied.message.find(u"kann nicht verwendet werden"), std::u16string::npos);
        EXPECT_EQ(applied.detail, ProfileMessage(ProfileText::TryAgain, Language::German));
        EXPECT_NE(applied.message.find(c.reason), std::u16string::npos) << ToUtf8(applied.message);
        EXPECT_TRUE(std::filesystem::is_empty(run.card()));
    }
}

}  // namespace
}  // namespace quorvel
