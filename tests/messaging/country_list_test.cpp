/*
 * Checks the localized country names of the MMS and SMTP lists and the index mapping that ties the
 * two together. The MMS list is the full one, and its index is called a slot; the SMTP list drops
 * slot 41, so positions 0 to 40 equal their slots and position 41 stands for slot 42. English
 * serves as the baseline: other languages are compared with it whole, compared except for one
 * entry, or spot-checked at chosen slots. The tests share no state and can run in any order.
 */
#include "messaging/country_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "common/labels.hpp"
#include "support/languages.hpp"

namespace quorvel {
namespace {

using Names = std::vector<std::u16string_view>;

constexpr Language kChinese = Language::Chinese;
constexpr Language kPolish = Language::Polish;
constexpr Language kTurkish = Language::Turkish;
constexpr Language kUkrainian = Language::Ukrainian;
constexpr Language kRussian = Language::Russian;

TEST(CountryListTest, EveryLanguageHas43MmsAnd42SmtpEntriesWithDistinctNames) {
    // The numbers -1, 0 and 16 show the English names, as a later test checks, so the sizes have
    // to hold for numbers without a name list of their own too.
    for (int number = -1; number <= 16; ++number) {
        SCOPED_TRACE(number);
        const Names mms = CountryNames(LanguageOfNumber(number), CountryListKind::Mms);
        const Names smtp = CountryNames(LanguageOfNumber(number), CountryListKind::Smtp);
        ASSERT_EQ(mms.size(), 43u);
        ASSERT_EQ(smtp.size(), 42u);
        // A set drops duplicates, so equal sizes mean that all 43 names differ. The SMTP list
        // needs no such check here, because the next test shows it to be the MMS list with one
        // entry removed.
        EXPECT_EQ(std::set<std::u16string_view>(mms.begin(), mms.end()).size(), mms.size());
        for (std::u16string_view name : mms) EXPECT_FALSE(name.empty());
    }
}

TEST(CountryListTest, SmtpListIsTheMmsListWithoutCaymanIslands) {
    for (const Language language : kAllLanguages) {
        SCOPED_TRACE(LanguageNumber(language));
        Names withoutCayman = CountryNames(language, CountryListKind::Mms);
        // Erasing one element closes the gap, so the entry at 42 moves to 41 and the expected list
        // keeps the MMS order with 42 entries.
        withoutCayman.erase(withoutCayman.begin() + 41);
        EXPECT_EQ(CountryNames(language, CountryListKind::Smtp), withoutCayman);
    }
    const Names mms = CountryNames(Language::English, CountryListKind::Mms);
    const Names smtp = CountryNames(Language::English, CountryListKind::Smtp);
    EXPECT_EQ(mms[40], u"Cyprus");
    EXPECT_EQ(mms[41], u"Cayman Islands");
    EXPECT_EQ(mms[42], u"Israel");
    EXPECT_EQ(smtp[40], u"Cyprus");
    EXPECT_EQ(smtp[41], u"Israel");
    EXPECT_EQ(std::count(smtp.begin(), smtp.end(), u"Cayman Islands"), 0);
}

TEST(CountryListTest, SmtpPositionMapsToSlot) {
    struct Case {
        int position;
        int slot;
    };
    // The cases sit on both sides of the gap: 40 maps to itself and 41 skips to 42. The positions
    // -1, 42 and 100 lie outside the list and yield -1.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{40, 40}, Case{41, 42}, Case{-1, -1},
                          Case{42, -1}, Case{100, -1}}) {
        EXPECT_EQ(SmtpPositionToSlot(c.position), c.slot) << "position " << c.position;
    }
    // The mapping names the same country as the list shows, in every language.
    for (const Language language : kAllLanguages) {
        const Names mms = CountryNames(language, CountryListKind::Mms);
        const Names smtp = CountryNames(language, CountryListKind::Smtp);
        for (int position = 0; position < kSmtpCountryCount; ++position) {
            EXPECT_EQ(smtp[position], mms[SmtpPositionToSlot(position)])
                << "language " << language << " position " << position;
        }
    }
}

TEST(CountryListTest, LanguagesTwoToElevenAndOutOfRangeIndicesShowTheEnglishNames) {
    const Names english = CountryNames(Language::English, CountryListKind::Mms);
    EXPECT_EQ(english[0], u"China");
    EXPECT_EQ(english[2], u"Deutschland");
    EXPECT_EQ(english[9], u"Schweiz");
    EXPECT_EQ(english[22], u"Oesterreich");
    EXPECT_EQ(english[26], u"Ceska republika");
    for (int number : {3, 4, 5, 6, 7, 8, 9, 10, 11, 0, -1, 16}) {
        EXPECT_EQ(CountryNames(LanguageOfNumber(number), CountryListKind::Mms), english) << number;
    }
}

TEST(CountryListTest, ChineseDiffersFromEnglishOnlyInChina) {
    const Names english = CountryNames(Language::English, CountryListKind::Mms);
    const Names chinese = CountryNames(kChinese, CountryListKind::Mms);
    EXPECT_EQ(chinese[0], u"中国");
    EXPECT_EQ(Names(chinese.begin() + 1, chinese.end()), Names(english.begin() + 1, english.end()));
    EXPECT_EQ(CountryNames(kChinese, CountryListKind::Smtp)[0], u"中国");
}

TEST(CountryListTest, UkrainianDiffersFromEnglishOnlyInIsrael) {
    const Names english = CountryNames(Language::English, CountryListKind::Mms);
    const Names ukrainian = CountryNames(kUkrainian, CountryListKind::Mms);
    EXPECT_EQ(ukrainian[42], u"İsrail");
    // Israel is the last MMS entry, so both lists are compared without their final name.
    EXPECT_EQ(Names(ukrainian.begin(), ukrainian.end() - 1),
              Names(english.begin(), english.end() - 1));
    EXPECT_EQ(CountryNames(kUkrainian, CountryListKind::Smtp)[41], u"İsrail");
}

TEST(CountryListTest, PolishTurkishAndRussianHaveTheirOwnNames) {
    struct Case {
        Language language;
        int slot;
        std::u16string_view name;
    };
    const Case cases[] = {
        {kPolish, 0, u"Chiny"},
        {kPolish, 3, u"Wlk. Brytania"},
        {kPolish, 6, u"Słowenia"},
        {kPolish, 18, u"Węgry"},
        {kPolish, 31, u"RPA"},
        {kPolish, 36, u"Łotwa"},
        {kPolish, 41, u"Kajmany"},
        {kPolish, 42, u"Izrael"},
        {kTurkish, 0, u"çin"},
        {kTurkish, 9, u"isviçre"},
        {kTurkish, 25, u"hırvatistan"},
        {kTurkish, 26, u"çek cumhuriyeti"},
        {kTurkish, 41, u"cayman adaları"},
        {kTurkish, 42, u"İsrail"},
        {kRussian, 0, u"Китай"},
        {kRussian, 3, u"Англия"},
        {kRussian, 22, u"Остеррайх"},
        {kRussian, 41, u"Кайманы"},
        {kRussian, 42, u"Израиль"},
    };
    for (const Case& c : cases) {
        // Names are compared by UTF-16 code unit, so case and diacritics count: a capitalized
        // Turkish name at slot 0 would fail.
        EXPECT_EQ(CountryNames(c.language, CountryListKind::Mms)[c.slot], c.name)
            << "language " << c.language << " slot " << c.slot;
    }
}

}  // namespace
}  // namespace quorvel
