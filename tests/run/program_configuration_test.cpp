/*
 * Checks how stored configuration replaces the compiled defaults for the wireless password, the
 * two check addends and the download page. Each loading test fills a MemoryPreferenceStore, passes
 * it with a recording message sink to LoadProgramConfiguration, and looks at the returned values,
 * in most cases also at the messages shown. An unusable password gives way to the default, while
 * unusable or equal addends also produce a message naming the place they are stored in.
 * ParseAddend, which turns text into a 16-bit number, is tested by itself at the end.
 */
#include "run/program_configuration.hpp"

#include <gtest/gtest.h>

#include "common/messages.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

TEST(ProgramConfiguration, CompiledDefaultsWhenNothingIsConfigured) {
    testing::MemoryPreferenceStore store;
    testing::RecordingMessageSink messages;
    const ProgramConfiguration s = LoadProgramConfiguration(store, messages, Language::English);
    EXPECT_EQ(s.defaultWirelessPassword, u"9947");
    EXPECT_EQ(s.mmsAddend, kDefaultMmsAddend);
    EXPECT_EQ(s.smtpAddend, kDefaultSmtpAddend);
    // Equal addends are refused in favour of these two defaults, so the defaults must differ or
    // the fallback would be refused as well.
    EXPECT_NE(s.mmsAddend, s.smtpAddend);
    EXPECT_FALSE(s.downloadPage.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ProgramConfiguration, ConfiguredValuesWinSilently) {
    testing::MemoryPreferenceStore store;
    testing::RecordingMessageSink messages;
    // Hexadecimal and decimal are both accepted: 0x00ff gives 255, and 65535 is the largest value
    // that fits in 16 bits.
    store.configuration = {{"DefaultWirelessPassword", u"1234"},
                           {"MmsCheckAddend", u"0x00ff"},
                           {"SmtpCheckAddend", u"65535"},
                           {"DownloadPage", u"https://example.org/q"}};
    const ProgramConfiguration s = LoadProgramConfiguration(store, messages, Language::English);
    EXPECT_EQ(s.defaultWirelessPassword, u"1234");
    EXPECT_EQ(s.mmsAddend, 0x00FF);
    EXPECT_EQ(s.smtpAddend, 0xFFFF);
    EXPECT_EQ(s.downloadPage, u"https://example.org/q");
    EXPECT_TRUE(messages.shown.empty());
}

// The texts fail for different reasons: a letter among the digits, five digits instead of four,
// and nothing at all.
TEST(ProgramConfiguration, AnUnusablePasswordIsIgnored) {
    // The camera field may be empty, but an empty configured default is no default.
    for (const std::u16string_view stored : {u"12a4", u"12345", u""}) {
        testing::MemoryPreferenceStore store;
        testing::RecordingMessageSink messages;
        store.configuration = {{"DefaultWirelessPassword", std::u16string(stored)}};
        EXPECT_EQ(
            LoadProgramConfiguration(store, messages, Language::English).defaultWirelessPassword,
            u"9947");
    }
}

// Each case: what is stored, the addends in use, and the one message shown at start-up.
TEST(ProgramConfiguration, AnUnusableAddendIsReportedOnceWithWhereItIsStored) {
    struct Case {
        const char* what;
        std::map<std::string, std::u16string, std::less<>> stored;
        Language language;
        std::uint16_t mms;
        std::uint16_t smtp;
        std::u16string message;
    };
    // The store reports this as its location, and the expected messages quote it.
    const std::u16string ini = u"/home/u/.config/Quorvel/Setup.ini";
    // In the equal case 0x1234 and 4660 are the same number, so values are compared, not
    // spellings, and both addends fall back. In the last case the empty MMS text first becomes the
    // default, which the SMTP value 0x3A5C then repeats. The comparison thus has to come after the
    // fallback, and two paragraphs result.
    const Case cases[] = {
        {"MMS addend beyond 16 bits",
         {{"MmsCheckAddend", u"65536"}, {"SmtpCheckAddend", u"0x10"}},
         Language::English,
         kDefaultMmsAddend,
         0x10,
         UnusableAddendMessage("MmsCheckAddend", u"65536", ini, kDefaultMmsAddend,
                               Language::English)},
        {"both unusable, in Chinese",
         {{"MmsCheckAddend", u"x"}, {"SmtpCheckAddend", u"0x"}},
         Language::Chinese,
         kDefaultMmsAddend,
         kDefaultSmtpAddend,
         UnusableAddendMessage("MmsCheckAddend", u"x", ini, kDefaultMmsAddend, Language::Chinese) +
             u"\n\n" +
             UnusableAddendMessage("SmtpCheckAddend", u"0x", ini, kDefaultSmtpAddend,
                                   Language::Chinese)},
        {"the two equal",
         {{"MmsCheckAddend", u"0x1234"}, {"SmtpCheckAddend", u"4660"}},
         Language::English,
         kDefaultMmsAddend,
         kDefaultSmtpAddend,
         EqualAddendsMessage("MmsCheckAddend", "SmtpCheckAddend", 0x1234, ini, kDefaultMmsAddend,
                             kDefaultSmtpAddend, Language::English)},
        {"an unusable one whose default the other repeats",
         {{"MmsCheckAddend", u""}, {"SmtpCheckAddend", u"0x3A5C"}},
         Language::English,
         kDefaultMmsAddend,
         kDefaultSmtpAddend,
         UnusableAddendMessage("MmsCheckAddend", u"", ini, kDefaultMmsAddend, Language::English) +
             u"\n\n" +
             EqualAddendsMessage("MmsCheckAddend", "SmtpCheckAddend", kDefaultMmsAddend, ini,
                                 kDefaultMmsAddend, kDefaultSmtpAddend, Language::English)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::MemoryPreferenceStore store;
        store.location = ini;
        store.configuration = c.stored;
        testing::RecordingMessageSink messages;
        const ProgramConfiguration s = LoadProgramConfiguration(store, messages, c.language);
        EXPECT_EQ(s.mmsAddend, c.mms);
        EXPECT_EQ(s.smtpAddend, c.smtp);
        // Two problems still make one message, with a blank line between its paragraphs.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Brand);
        EXPECT_EQ(messages.Last(), c.message);
    }
}

TEST(ParseAddend, DecimalAndHexWithinSixteenBits) {
    // The whole text must be the number: a sign or a trailing blank spoils it. 65536 and 0x10000
    // are the same value, the first beyond 16 bits, and a capital X in the prefix is allowed.
    const struct {
        std::u16string_view text;
        bool ok;
        std::uint16_t value;
    } cases[] = {{u"0", true, 0},           {u"14940", true, 14940}, {u"0x3A5C", true, 0x3A5C},
                 {u"0X3a5c", true, 0x3A5C}, {u"65536", false, 0},    {u"-1", false, 0},
                 {u"", false, 0},           {u"0x10000", false, 0},  {u"12 ", false, 0}};
    for (const auto& c : cases) {
        const std::optional<std::uint16_t> value = ParseAddend(c.text);
        EXPECT_EQ(value.has_value(), c.ok) << std::string(c.text.begin(), c.text.end());
        // EXPECT_EQ does not stop the test, so a wrongly refused text still gets here and must not
        // be dereferenced.
        if (c.ok && value) {
            EXPECT_EQ(*value, c.value);
        }
    }
}

}  // namespace
}  // namespace quorvel
