// The message tables in all 15 languages: every text present, the placeholders and numbers
// of the English text in every translation, and no Chinese outside the Chinese interface.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/about_box_texts.hpp"
#include "common/dialog/framework_texts.hpp"
#include "common/message_patterns.hpp"
#include "common/message_samples.hpp"
#include "common/text_pattern.hpp"
#include "common/utf.hpp"
#include "support/catalogue_rows.hpp"
#include "texts/about_keys.hpp"
#include "texts/detail_keys.hpp"
#include "texts/framework_keys.hpp"
#include "texts/message_keys.hpp"
#include "texts/pattern_keys.hpp"
#include "texts/sms_detail_keys.hpp"

namespace quorvel {
namespace {

// Takes a copy, so the caller's list keeps its order. Sorting both sides lets a translation put
// its placeholders or numbers in another order, while a missing or doubled item still makes the
// lists differ.
std::vector<std::u16string> Sorted(std::vector<std::u16string> items) {
    std::sort(items.begin(), items.end());
    return items;
}

// The runs of digits of a text: the codes ("Error(01)") and numbers ("0..65535") it quotes.
std::vector<std::u16string> DigitRuns(std::u16string_view text) {
    // Collects ASCII digits only and treats every other character as the end of a run: "0..65535"
    // gives "0" and "65535", "Error(01)" gives "01" with its leading zero.
    std::vector<std::u16string> runs;
    std::u16string run;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            run.push_back(c);
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    // A run that reaches the end of the text has no later character to close it, so it is added
    // here.
    if (!run.empty()) runs.push_back(run);
    return Sorted(runs);
}

// The first range runs from the CJK radicals through CJK punctuation and kana to the unified
// ideographs. The others add compatibility ideographs, the full-width forms and the supplementary
// ideographs, so a stray full-width comma or bracket counts as well as a Chinese character.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool HasCjk(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return IsCjk(c); });
}

// Hiragana and katakana occupy 0x3040 to 0x30FF. One such character is enough, and a text in kanji
// alone gives false, which is what tells Japanese from Chinese where both use the same ideographs.
bool HasKana(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return c >= 0x3040 && c <= 0x30FF; });
}

// One group of texts to check. The name only labels failures; each row holds one text in its
// languages.
struct Table {
    std::string name;
    std::vector<LanguageTexts> rows;
};

// Gathers the texts of every key list into six named tables. The blocks fill fixed indices, not
// the order in which they stand, so a new table needs both a free index and a larger size in the
// first line.
std::vector<Table> Tables() {
    std::vector<Table> tables(6);
    tables[0].name = "messages";
    for (Message m : texts::kAllMessages) tables[0].rows.push_back(TextsOfKey(texts::KeyOf(m)));
    tables[1].name = "details";
    for (Message m : texts::kAllMessages) {
        // A negative key means that the message has no detail. Such messages are left out, since
        // an empty English text would fail the test, so a row number here counts the details and
        // not the messages.
        if (texts::DetailKeyOf(m) >= 0) tables[1].rows.push_back(TextsOfKey(texts::DetailKeyOf(m)));
    }
    tables[4].name = "SMS-only details";
    for (Message m : texts::kAllMessages) {
        const int key = texts::SmsDetailKeyOf(m);
        // As with the details, a negative key stands for no text and adds no row.
        if (key >= 0) tables[4].rows.push_back(TextsOfKey(key));
    }
    tables[2].name = "patterns";
    for (MessagePattern p : texts::kAllMessagePatterns) {
        tables[2].rows.push_back(TextsOfKey(texts::KeyOf(p)));
    }
    tables[3].name = "framework";
    for (FrameworkText t : texts::kAllFrameworkTexts) {
        tables[3].rows.push_back(TextsOfKey(texts::KeyOf(t)));
    }
    tables[5].name = "about box";
    for (AboutBoxText t : texts::kAllAboutBoxTexts) {
        tables[5].rows.push_back(TextsOfKey(texts::KeyOf(t)));
    }
    return tables;
}

// Takes the English text of each row as the reference and compares every language with it. A new
// placeholder or number in an English text therefore has to reach all the translations.
TEST(MessageTranslations, EveryTextHasTheEnglishPlaceholdersAndNumbers) {
    for (const Table& table : Tables()) {
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const LanguageTexts& texts = table.rows[r];
            const std::u16string_view english = TextIn(texts, Language::English);
            // Names the table, row and English text in each failure below, as the comparisons
            // alone don't show which text they belong to.
            SCOPED_TRACE(table.name + " row " + std::to_string(r) + ": " + ToUtf8(english));
            // Without an English text there is nothing to compare with, so the whole test ends
            // here instead of reporting every language.
            ASSERT_FALSE(english.empty());
            for (Language language : kAllLanguages) {
                SCOPED_TRACE(static_cast<int>(language));
                const std::u16string_view text = TextIn(texts, language);
                EXPECT_FALSE(text.empty());
                // Compared as sorted lists: the order may change with the grammar, but a
                // placeholder used twice in English must be there twice.
                EXPECT_EQ(Sorted(PlaceholdersOf(text)), Sorted(PlaceholdersOf(english)));
                // The Chinese messages are fixed word for word; one asks for phone number 1
                // where the English names the error code.
                if (language != Language::Chinese) {
                    EXPECT_EQ(DigitRuns(text), DigitRuns(english));
                }
            }
        }
    }
}

// The year line's "version" and the button's "OK" are alike in several languages; the name
// "Quorvel Setup" stays in every one.
TEST(MessageTranslations, TheAboutBoxIsTranslated) {
    // Only these two texts must differ from the English ones. The version is the same on both
    // sides, so a difference can come only from the wording.
    for (AboutBoxText key : {AboutBoxText::Title, AboutBoxText::Entry}) {
        const std::u16string english = AboutBoxTextOf(key, Language::English, u"1.0");
        for (Language language : kAllLanguages) {
            if (language == Language::English) continue;
            SCOPED_TRACE(static_cast<int>(language));
            EXPECT_NE(AboutBoxTextOf(key, language, u"1.0"), english);
        }
    }
    for (Language language : kAllLanguages) {
        EXPECT_NE(
            AboutBoxTextOf(AboutBoxText::YearLine, language, u"1.3.105").find(u"Quorvel Setup"),
            std::u16string::npos);
    }
}

// Walks the filled samples, not the raw tables. Japanese gets its own rules because its kanji
// would trip HasCjk.
TEST(MessageTranslations, NoMessageOutsideChineseAndJapaneseHoldsChinese) {
    for (Language language : kAllLanguages) {
        if (language == Language::Chinese) continue;
        SCOPED_TRACE(static_cast<int>(language));
        const auto chinese = MessageSamples(Language::Chinese);
        const auto samples = MessageSamples(language);
        // The loop reads chinese[i] next to samples[i], so both lists need the same length; an
        // unequal one ends the test before an index can run past the end.
        ASSERT_EQ(samples.size(), chinese.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const MessageSample& sample = samples[i];
            SCOPED_TRACE(sample.name + ": " + ToUtf8(sample.text));
            EXPECT_FALSE(sample.text.empty());
            if (language == Language::Japanese) {
                // Japanese writes with kanji too: every message is in kana-bearing Japanese,
                // none is a Chinese text.
                EXPECT_TRUE(HasKana(sample.text));
                EXPECT_NE(sample.text, chinese[i].text);
                // HasKana is false for an empty text, so a message without a detail has to be
                // skipped here. HasCjk in the other branch needs no such guard, being false for an
                // empty text too.
                if (!sample.detail.empty()) {
                    EXPECT_TRUE(HasKana(sample.detail));
                }
            } else {
                EXPECT_FALSE(HasCjk(sample.text));
                EXPECT_FALSE(HasCjk(sample.detail));
            }
        }
    }
}

// Fills messages with known values and searches for them, so a translation that drops a value is
// found whatever its word order.
TEST(MessageTranslations, FilledValuesAppearInEveryLanguage) {
    for (Language language : kAllLanguages) {
        SCOPED_TRACE(static_cast<int>(language));
        const std::u16string path = u"/cam/setup.dat";
        EXPECT_NE(
            ReadRefusedMessage(path, ReadRefusal::Unreadable, u"Denied", language).find(u"Denied"),
            std::u16string::npos);
        // The two addends go in as numbers and must come out as "0x1234" and "0x3A5C": with the
        // prefix and capital hex digits.
        const std::u16string written = ConfiguredAddendWrittenNote(
            u"setup.dat", {u"MmsCheckAddend", 0x1234, 0x3A5C}, u"/home/u/Setup.ini", language);
        for (std::u16string_view part :
             {u"setup.dat", u"MmsCheckAddend", u"0x1234", u"0x3A5C", u"/home/u/Setup.ini"}) {
            EXPECT_NE(written.find(part), std::u16string::npos) << ToUtf8(part);
        }
        // Month 13 lies outside 1 to 12. The message must show both the value and the range, and
        // "1..12" doesn't contain "13", so neither search can succeed through the other.
        const std::u16string clock =
            ImpossibleClockMessage({ClockField::Month, 13, 1, 12}, language);
        EXPECT_NE(clock.find(u"13"), std::u16string::npos);
        EXPECT_NE(clock.find(u"1..12"), std::u16string::npos);
        // A value holding a placeholder's name is shown as it is.
        EXPECT_NE(DisallowedValueMessage(u"{value}", language).find(u"{value}"),
                  std::u16string::npos);
    }
}

// Six characters against a limit of 4 break the length rule. The expected texts also fix the
// quotation marks of each language.
TEST(MessageTranslations, ARuleBreakQuotesTextsAndHidesSecrets) {
    ValueRuleBreak quoted{.field = "url",
                          .rule = ValueRuleBreak::Rule::TooLong,
                          .value = u"abcdef",
                          .text = true,
                          .max = 4};
    EXPECT_EQ(ValueRuleBreakText(quoted, Language::English),
              u"url \"abcdef\" has 6 characters, more than 4");
    EXPECT_EQ(ValueRuleBreakText(quoted, Language::Chinese), u"url“abcdef”有 6 个字符，超过 4 个");
    EXPECT_EQ(ValueRuleBreakText(quoted, Language::German),
              u"url „abcdef“ hat 6 Zeichen, mehr als 4");
    // Only the secret flag differs from the quoted case, so the value must vanish through that
    // flag alone. The length, 6, and the limit, 4, are still told.
    ValueRuleBreak secret = quoted;
    secret.secret = true;
    for (Language language : kAllLanguages) {
        EXPECT_EQ(ValueRuleBreakText(secret, language).find(u"abcdef"), std::u16string::npos);
    }
    EXPECT_EQ(ValueRuleBreakText(secret, Language::Chinese), u"url 有 6 个字符，超过 4 个");
}

// The valid numbers run from 1 to 15; 0 and 16 are the nearest ones outside on either side.
TEST(MessageTranslations, AnIndexOutsideTheLanguagesGivesEnglish) {
    EXPECT_EQ(LanguageOfNumber(0), Language::English);
    EXPECT_EQ(LanguageOfNumber(16), Language::English);
    EXPECT_EQ(LanguageOfNumber(1), Language::Chinese);
    EXPECT_EQ(LanguageOfNumber(15), Language::Russian);
}

TEST(TextPattern, FillsNamedPlaceholdersOnce) {
    // Filling is a single pass: {a} turns into "{b}", and that inserted text isn't filled again
    // with "2". This is what lets a value hold braces.
    EXPECT_EQ(FillPattern(u"{a} and {b}, {a}", {{u"a", u"{b}"}, {u"b", u"2"}}), u"{b} and 2, {b}");
    // An unknown name, empty braces and a name with a blank in it stay in the text unchanged.
    EXPECT_EQ(FillPattern(u"{missing} {} {a b}", {{u"a", u"1"}}), u"{missing} {} {a b}");
    // Empty braces and "{3}" don't count as placeholders; the names come in the order of the text.
    EXPECT_EQ(PlaceholdersOf(u"x {one} {two} {} {3}"),
              (std::vector<std::u16string>{u"one", u"two"}));
}

}  // namespace
}  // namespace quorvel
