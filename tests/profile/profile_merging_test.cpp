// Saving one part into a profile that exists: the other parts stay as they are written, the
// saved part replaces its own, and the top is the saved one's.

#include "profile/profile_merging.hpp"
#include "profile/profile_error_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "profile/profile_reading.hpp"

namespace quorvel {
namespace {

// As Save settings... of a Quorvel KB2's SMTP editor writes it (language German this time).
constexpr std::string_view kSavedSmtp =
    "# Settings saved by Quorvel Setup.\nmodel = 4  # Quorvel KB2\nlanguage = \"German\"\n"
    "tv-mode = 1\n\n[smtp]\nmode = \"Manual\"\napn = \"internet\"\n"
    "smtpServer = \"smtp.example.org\"\nsmtpPort = \"25\"\nsenderEmail = \"a@example.org\"\n"
    "senderPassword-env = \"QUORVEL_SMTP_SENDER_PASSWORD\"\nrecipientEmail = \"b@example.org\"\n";

constexpr std::string_view kSavedSmtpPart =
    "[smtp]\nmode = \"Manual\"\napn = \"internet\"\n"
    "smtpServer = \"smtp.example.org\"\nsmtpPort = \"25\"\nsenderEmail = \"a@example.org\"\n"
    "senderPassword-env = \"QUORVEL_SMTP_SENDER_PASSWORD\"\nrecipientEmail = \"b@example.org\"\n";

constexpr std::string_view kSavedTop =
    "# Settings saved by Quorvel Setup.\nmodel = 4  # Quorvel KB2\nlanguage = \"German\"\n"
    "tv-mode = 1\n";

TEST(ProfileMergingTest, WhatAFileHoldsWhenItIsAProfile) {
    struct Case {
        std::string_view text;
        std::optional<int> model;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"model = 4\n[smtp]\n[menu]\n", 4, {"menu", "smtp"}},
        {"model = \"quorvel kb2\"\nmms = { mode = 1 }\n", 4, {"mms"}},
        {"model = 4\nmenu = 3\n", std::nullopt, {}},           // `menu` is no section
        {"model = 4\nstray = 1\n[menu]\n", std::nullopt, {}},  // what a profile never holds
        {"model = 18\n[menu]\n", std::nullopt, {}},
        {"[menu]\nmodel = 4\n", std::nullopt, {}},  // a setting of the menu, not the model
        {"model = \"Quorvel\"\n", std::nullopt, {}},
        {"model = 4\n[menu\n", std::nullopt, {}},
        {"just some text\n", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const std::optional<ExistingProfile> existing = ExistingProfileOf(c.text);
        ASSERT_EQ(existing.has_value(), c.model.has_value());
        if (!existing) continue;
        EXPECT_EQ(existing->model, *c.model);
        EXPECT_EQ(existing->parts, c.parts);
    }
}

// The kept parts are copied as they are written, comments and line ends included; the
// saved part replaces its own wherever it stood; the top is the saved one's.
TEST(ProfileMergingTest, KeptPartsStayAsWrittenAndTheSavedPartTakesItsPlace) {
    const std::string menu = "[menu]\r\nvideoLengthSeconds = 17  # seventeen\r\n# my note\r\n";
    const std::string mms =
        "[mms]\nmode = \"Manual\"\nurl = \"\"\"\n[smtp]\n\"\"\"\npassword = \"\"\n";
    struct Case {
        const char* what;
        std::string existing;
        std::string expected;
        std::vector<std::string> parts;
    };
    const std::string top = std::string(kSavedTop);
    const std::string smtp(kSavedSmtpPart);
    const Case cases[] = {
        {"adds the part after the others",
         "# mine\nmodel = 4\nlanguage = \"English\"\nclock = \"2014-05-07 10:20:30\"\n\n" + menu +
             "\n\n" + mms,
         top + "\n" + menu + "\n" + mms + "\n" + smtp,
         {"menu", "mms", "smtp"}},
        {"replaces the part where it stood, in the order of the parts",
         "model = 4\n[smtp]\nmode = \"Auto\"\n\n" + mms + "\n" + menu,
         top + "\n" + menu + "\n" + mms + "\n" + smtp,
         {"menu", "mms", "smtp"}},
        {"a part written inline or by dotted keys is written anew under its header",
         "model = 4\nmenu = { videoLengthSeconds = 17 }\nmms.mode = \"Manual\"\n",
         top + "\n[menu]\nvideoLengthSeconds = 17\n\n[mms]\nmode = \"Manual\"\n\n" + smtp,
         {"menu", "mms", "smtp"}},
        {"a part with tables of its own keeps them",
         "model = 4\n[menu]\nvideoLengthSeconds = 17\n[menu.extra]\nx = 1\n",
         top + "\n[menu]\nvideoLengthSeconds = 17\n\n[menu.extra]\nx = 1\n\n" + smtp,
         {"menu", "smtp"}},
        {"the top goes: the saved part's model, language and TV mode stand there",
         "# old\nmodel = \"Quorvel KB2\"\nlanguage = 1\ntv-mode = 0\nsystem-language = 2052\n",
         top + "\n" + smtp,
         {"smtp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<MergedProfile> merged =
            MergeProfilePart(c.existing, kSavedSmtp, "smtp");
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->text, c.expected);
        EXPECT_EQ(merged->parts, c.parts);
        EXPECT_FALSE(merged->keptPassword);
    }
}

// A kept part that holds a password in clear keeps the merged file private; a password named
// by a variable, an empty one and the saved part's own do not count.
TEST(ProfileMergingTest, SaysWhetherAKeptPartHoldsAPassword) {
    struct Case {
        std::string_view existing;
        bool keptPassword;
    };
    const Case cases[] = {
        {"model = 4\n[mms]\npassword = \"s3cret\"\n", true},
        {"model = 4\n[menu]\nwirelessPassword = \"1234\"\n", true},
        {"model = 4\n[smtp]\nsenderPassword = \"old\"\n", false},  // replaced
        {"model = 4\n[mms]\npassword-env = \"X\"\n", false},
        {"model = 4\n[mms]\npassword = \"\"\naccount = \"user\"\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.existing));
        const std::optional<MergedProfile> merged =
            MergeProfilePart(c.existing, kSavedSmtp, "smtp");
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->keptPassword, c.keptPassword);
    }
}

// The merged profile is read by `generate` like any other: the kept part gives what it gave.
TEST(ProfileMergingTest, TheMergedProfileReadsBackWithEveryPart) {
    const std::string existing =
        "model = 4\n[menu]\nvideoLengthSeconds = 17\n[mms]\nmode = \"Manual\"\n"
        "connectionType = \"APN\"\nurl = \"http://mms.example.net/mms\"\n"
        "apn = \"mms.example.net\"\nphoneFormat = \"International\"\nphone1 = \"+49170123\"\n";
    const std::optional<MergedProfile> merged = MergeProfilePart(existing, kSavedSmtp, "smtp");
    ASSERT_TRUE(merged);
    const auto read = ReadProfile(merged->text, "merged", u"9947",
                                  [](std::string_view, std::string_view, std::string_view) {
                                      return std::optional<std::u16string>(u"pw");
                                  });
    ASSERT_TRUE(read) << ProfileErrorLine(read.failure()) << "\n" << merged->text;
    ASSERT_TRUE(read.value().menu && read.value().mms && read.value().smtp);
    EXPECT_EQ(read.value().menu->settings.videoLengthSeconds, 17);
    EXPECT_EQ(read.value().mms->phone1, u"+49170123");
    EXPECT_EQ(read.value().smtp->senderPassword, u"pw");
    EXPECT_EQ(read.value().language, Language::German);  // the saved part's German
    EXPECT_EQ(read.value().tvMode, 1);
}

// A part written anew holds only basic strings, which read back whatever they hold (found by
// the fuzz run: toml++ wrote a text with three quotes and a line break as a literal string).
TEST(ProfileMergingTest, APartWrittenAnewReadsBack) {
    const std::optional<MergedProfile> merged =
        MergeProfilePart("model = 4\nmms.url = \"\"\"a\'\'\'\nb\"\"\"\n", kSavedSmtp, "smtp");
    ASSERT_TRUE(merged);
    EXPECT_NE(merged->text.find("[mms]\nurl = \"a\'\'\'\\nb\"\n"), std::string::npos)
        << merged->text;
    const std::optional<ExistingProfile> again = ExistingProfileOf(merged->text);
    ASSERT_TRUE(again) << merged->text;
    EXPECT_EQ(again->parts, (std::vector<std::string>{"mms", "smtp"}));
}

TEST(ProfileMergingTest, NothingIsMergedIntoWhatIsNoProfile) {
    EXPECT_FALSE(MergeProfilePart("model = 4\n[menu\n", kSavedSmtp, "smtp"));
    EXPECT_FALSE(MergeProfilePart("model = 4\n[other]\n", kSavedSmtp, "smtp"));
    EXPECT_FALSE(MergeProfilePart("model = 4\n", "[mms]\n", "smtp"));
}

}  // namespace
}  // namespace quorvel
