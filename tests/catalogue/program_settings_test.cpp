/*
 * Checks that program settings come from the preference store where it holds a usable value and
 * from compiled defaults otherwise. LoadProgramSettings is run on a store kept in memory, and
 * ParseAddend, which reads a 16-bit number from text, is also tested alone.
 */
#include "catalogue/program_settings.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace quorvel {
namespace {

TEST(ProgramSettings, CompiledDefaultsWhenNothingIsConfigured) {
    testing::MemoryPreferenceStore store;
    const ProgramSettings s = LoadProgramSettings(store);
    EXPECT_EQ(s.defaultWirelessPassword, u"9947");
    EXPECT_EQ(s.mmsAddend, kDefaultMmsAddend);
    EXPECT_EQ(s.smtpAddend, kDefaultSmtpAddend);
    // The two defaults must differ, or a mix-up between them would go unnoticed.
    EXPECT_NE(s.mmsAddend, s.smtpAddend);
    EXPECT_FALSE(s.downloadPage.empty());
}

TEST(ProgramSettings, ConfiguredValuesWinAndUnusableOnesAreIgnored) {
    testing::MemoryPreferenceStore store;
    store.settings = {{"DefaultWirelessPassword", u"1234"},
                      {"MmsCheckAddend", u"0x00ff"},
                      {"SmtpCheckAddend", u"65535"},
                      {"DownloadPage", u"https://example.org/q"}};
    ProgramSettings s = LoadProgramSettings(store);
    EXPECT_EQ(s.defaultWirelessPassword, u"1234");
    EXPECT_EQ(s.mmsAddend, 0x00FF);
    EXPECT_EQ(s.smtpAddend, 0xFFFF);
    EXPECT_EQ(s.downloadPage, u"https://example.org/q");

    // The assignment replaces the whole store, so nothing from the first half remains. Each value
    // fails differently: a letter among the digits, one more than 16 bits can hold, and a prefix
    // with no digits. The defaults must return, not the values loaded before.
    store.settings = {{"DefaultWirelessPassword", u"12a4"},
                      {"MmsCheckAddend", u"65536"},
                      {"SmtpCheckAddend", u"0x"}};
    s = LoadProgramSettings(store);
    EXPECT_EQ(s.defaultWirelessPassword, u"9947");
    EXPECT_EQ(s.mmsAddend, kDefaultMmsAddend);
    EXPECT_EQ(s.smtpAddend, kDefaultSmtpAddend);
}

// 14940 and 0x3A5C are the same number, so both notations must agree. The whole text has to be a
// number, which is why a trailing blank is refused.
TEST(ParseAddend, DecimalAndHexWithinSixteenBits) {
    const struct {
        std::u16string_view text;
        bool ok;
        std::uint16_t value;
    } cases[] = {{u"0", true, 0},           {u"14940", true, 14940}, {u"0x3A5C", true, 0x3A5C},
                 {u"0X3a5c", true, 0x3A5C}, {u"65536", false, 0},    {u"-1", false, 0},
                 {u"", false, 0},           {u"0x10000", false, 0},  {u"12 ", false, 0}};
    for (const auto& c : cases) {
        std::uint16_t value = 0;
        EXPECT_EQ(ParseAddend(c.text, value), c.ok) << std::string(c.text.begin(), c.text.end());
        // The value is compared only after a success; what a failed call leaves in it is not fixed
        // here.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

}  // namespace
}  // namespace quorvel
