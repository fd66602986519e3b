// Characters outside ASCII reach toml++ only where it does not test them: in strings and
// comments. Elsewhere they are refused at their place before the parser sees them (toml++ 3.3
// runs into undefined behaviour on many of them, Latin, Greek and Cyrillic letters included).

#include "profile/toml_screening.hpp"

#include <gtest/gtest.h>

#include <string>

#include "profile/profile_merging.hpp"
#include "profile/profile_texts.hpp"
#include "profile/settings_file.hpp"

namespace quorvel {
namespace {

TEST(TomlScreeningTest, OutsideStringsAndCommentsOnlyAsciiReachesTheParser) {
    struct Case {
        std::string text;
        int line = 0;  // 0: passed to the parser
        int column = 0;
    };
    const Case cases[] = {
        {"# Grüße, привет, 、。\nmodel = 4  # ü\n"},
        {"a = \"Grüße\\\"ü\"\nb = 'Ϧ'\nc = \"\"\"\nпривет \"\"\" \n\"\"\"\nd = '''\nü'''''\n"},
        {"\xEF\xBB\xBFmodel = 4\n"},  // a byte-order mark at the start
        {"model = ä\n", 1, 9},
        {"model = 4\ntimerϦtartHour = 6\n", 2, 6},
        {"a = \"x\"ü\n", 1, 8},
        {"a = 'x\nü = 1\n", 2, 1},  // a string ends with its line
        {"a = \"\"\"\\ü\"\"\"\n", 1, 9},
        {"a = \"\"\"x \\\n   \n  ü\"\"\"\n", 3, 3},
        {"a = \"\"\"x \\\n  y ü\"\"\"\n"},  // past the blanks the string goes on as text
        {"a = \"\"\"\"\"\"ü\n", 1, 11},  // five quotes close the string, the sixth opens one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<TomlSyntaxError> refused = UnscreenedCharacter(c.text);
        ASSERT_EQ(refused.has_value(), c.line != 0);
        if (!refused) continue;
        EXPECT_EQ(refused->line, c.line);
        EXPECT_EQ(refused->column, c.column);
    }
}

// What the fuzz run found: a letter in a key made the reader's parser run into undefined
// behaviour. The settings reader refuses it as no TOML, in the interface language at the
// desktop, and a profile to save into is no profile.
TEST(TomlScreeningTest, TheReaderRefusesSuchACharacterAsNoToml) {
    const std::string text = "model = 4\n[menu]\ntimerϦtartHour = 6\n";
    const auto read = ReadSettings(text, "kb2.toml", u"9947");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.failure().text,
              "kb2.toml:3:6: a character outside ASCII may stand only in a string or a comment");
    EXPECT_EQ(SettingsErrorText(read.failure(), 3),
              u"Zeile 3, Spalte 6 ist kein gültiger Text einer Einstellungsdatei (TOML):\n"
              u"a character outside ASCII may stand only in a string or a comment");
    EXPECT_FALSE(ExistingProfileOf(text));
}

}  // namespace
}  // namespace quorvel
