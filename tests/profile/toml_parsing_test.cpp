// Any text reaches toml++ 3.3 safely: the characters it would run into undefined behaviour on
// (Latin, Greek and Cyrillic letters among them; found by the fuzz run of the profile reader)
// reach it as stand-ins and come back in every string, key and message.

#include <gtest/gtest.h>

#include <string>

#include "profile/profile_error_text.hpp"
#include "profile/profile_merging.hpp"
#include "profile/profile_reading.hpp"
#include "profile/profile_texts.hpp"

namespace quorvel {
namespace {

std::optional<std::u16string> Given(std::string_view, std::string_view, std::string_view) {
    return u"pw";
}

// Strings and comments keep every character; the values read are the ones written.
TEST(TomlParsingTest, StringsAndCommentsKeepEveryCharacter) {
    const std::string text =
        "# Grüße, привет, 、。ﻼ\nmodel = 4  # ü\n[smtp]\nmode = \"Manual\"\napn = \"internet\"\n"
        "smtpServer = \"smtp.example.org\"\nsmtpPort = \"25\"\nsenderEmail = \"a@example.org\"\n"
        "senderPassword = \"Grüße\"\nrecipientEmail = \"b@example.org\"\n"
        "phoneNumber = '''\n'''\n";
    const auto read = ReadProfile(text, "kb2.toml", u"9947", Given);
    ASSERT_TRUE(read) << ProfileErrorLine(read.failure());
    ASSERT_TRUE(read.value().smtp);
    EXPECT_EQ(read.value().smtp->senderPassword, u"Grüße");
}

// Where TOML allows no such character the parser refuses it as it refuses any other, and the
// messages name the character as written. A stand-in written in the text itself is refused.
TEST(TomlParsingTest, ElsewhereTheParserRefusesItAndTheMessagesNameIt) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"model = 4\n[menu]\ntimerϦtartHour = 6\n", "kb2.toml:3:6: "},  // what the fuzz run found
        {"model = ä\n", "kb2.toml:1:9: "},
        {"model = 4\nϦϦ = 2\n", "kb2.toml:2:1: "},
        {"model = 4\n[menu]\n\"timerϦ\" = 1\n", "kb2.toml:3: [menu] timerϦ: no such setting"},
        {"# \xEE\x80\x80\n", "kb2.toml:1:3: a character of the Private Use Area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ReadProfile(c.text, "kb2.toml", u"9947", Given);
        ASSERT_FALSE(read);
        EXPECT_TRUE(ProfileErrorLine(read.failure()).starts_with(c.message))
            << ProfileErrorLine(read.failure());
        EXPECT_EQ(ProfileErrorLine(read.failure()).find("\xEE"), std::string::npos)
            << ProfileErrorLine(read.failure());
    }
    const auto refused = ReadProfile("model = 4\nϦϦ = 2\n", "kb2.toml", u"9947", Given);
    ASSERT_TRUE(refused.failure().syntax);
    EXPECT_NE(refused.failure().syntax->description.find("'Ϧ'"), std::string::npos)
        << refused.failure().syntax->description;
    EXPECT_TRUE(ProfileErrorText(refused.failure(), Language::German)
                    .starts_with(u"Zeile 2, Spalte 1 ist kein gültiger Text eines "
                                 u"Profils (TOML):\n"));
}

// A kept part written anew keeps its characters too.
TEST(TomlParsingTest, APartWrittenAnewKeepsItsCharacters) {
    const std::optional<MergedProfile> merged = MergeProfilePart(
        "model = 4\nmms = { account = \"Jürgen\" }\n", "model = 4\n[smtp]\nmode = 1\n", "smtp");
    ASSERT_TRUE(merged);
    EXPECT_NE(merged->text.find("account = \"Jürgen\""), std::string::npos) << merged->text;
}

}  // namespace
}  // namespace quorvel
