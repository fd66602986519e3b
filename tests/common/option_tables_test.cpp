// Option tables: complete in every language, same length everywhere, the twin lists,
// and exact texts where the stored code or the look depends on them.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "common/labels.hpp"
#include "common/options.hpp"
#include "common/utf.hpp"
#include "support/languages.hpp"

namespace quorvel {
namespace {

using Texts = std::vector<std::u16string_view>;

// The expected length of one option list. The name is there for failure messages.
struct TableCount {
    OptionTable table;
    std::size_t count;
    const char* name;
};
// The counts are written by hand, so an entry lost in every language at once is still noticed. The
// completeness and index tests loop over this list alone: a new option table is covered by them
// only after it gets a row here.
const TableCount kTables[] = {
    {OptionTable::Mode, 3, "Mode"},
    {OptionTable::PictureNumber, 3, "PictureNumber"},
    {OptionTable::SenseLevel, 4, "SenseLevel"},
    {OptionTable::OnOff, 2, "OnOff"},
    {OptionTable::OffOn, 2, "OffOn"},
    {OptionTable::IntervalUnit, 2, "IntervalUnit"},
    {OptionTable::DateFormat, 3, "DateFormat"},
    {OptionTable::DateFormatFixed, 3, "DateFormatFixed"},
    {OptionTable::AutoManualSmtp, 2, "AutoManualSmtp"},
    {OptionTable::AutoManualMms, 2, "AutoManualMms"},
    {OptionTable::OffVgaSms, 3, "OffVgaSms"},
    {OptionTable::OffVgaQvgaSms, 4, "OffVgaQvgaSms"},
    {OptionTable::DomesticInternational, 2, "DomesticInternational"},
};

// Puts each text in quotes for failure messages, so that a trailing blank can be seen: the English
// pair prints as "Domestic " "International". The texts are UTF-16 and are turned into UTF-8 for
// the stream.
std::string Joined(const Texts& texts) {
    std::string joined;
    for (auto t : texts) joined += "\"" + ToUtf8(t) + "\" ";
    return joined;
}

// Compares each list with its hand-written count, then looks for blank entries. Neither check
// stops the test, so one run reports every table and language that is wrong.
TEST(OptionTables, EveryListIsCompleteWithTheSameCountInEveryLanguage) {
    for (const auto& t : kTables) {
        for (const Language language : kAllLanguages) {
            const Texts texts = OptionTexts(t.table, language);
            EXPECT_EQ(texts.size(), t.count)
                << t.name << " language " << language << ": " << Joined(texts);
            for (auto text : texts) EXPECT_FALSE(text.empty()) << t.name << " " << language;
        }
    }
}

TEST(OptionTables, IndicesOutsideTheLanguagesGiveEnglish) {
    // 0 and 16 lie just outside the numbers 1 to 15, -3 is negative, and the two int limits would
    // show arithmetic on the number that overflows before the range is checked.
    for (const auto& t : kTables)
        for (int bad : {0, -3, 16, INT_MAX, INT_MIN})
            EXPECT_EQ(OptionTexts(t.table, LanguageOfNumber(bad)),
                      OptionTexts(t.table, Language::English))
                << t.name << " " << bad;
    // Written-out texts, since the loop above only shows that both sides agree and not that they
    // are English.
    EXPECT_EQ(OptionTexts(OptionTable::OnOff, LanguageOfNumber(0)), (Texts{u"On", u"Off"}));
}

// The two lists hold the same words in opposite order. An index therefore means the opposite in
// the other list, and a changed word must be changed in both.
TEST(OptionTables, OffOnIsOnOffReversedInEveryLanguage) {
    for (const Language language : kAllLanguages) {
        // A list of its own, so reversing it leaves the option table as it is.
        Texts onOff = OptionTexts(OptionTable::OnOff, language);
        std::reverse(onOff.begin(), onOff.end());
        EXPECT_EQ(OptionTexts(OptionTable::OffOn, language), onOff)
            << "language " << language << ": " << Joined(onOff);
    }
    // Reversal alone would still hold if the two lists were swapped with each other. These two
    // lines fix the direction: "Off" comes first in OffOn.
    EXPECT_EQ(OptionTexts(OptionTable::OffOn, Language::Chinese), (Texts{u"关", u"开"}));
    EXPECT_EQ(OptionTexts(OptionTable::OffOn, Language::German), (Texts{u"Aus", u"Ein"}));
}

// Checks both ways: the lists must differ in the three named languages and be equal in the others.
// Making them alike in one of the three fails as much as a new difference elsewhere.
TEST(OptionTables, TheTwoAutoManualListsDifferOnlyInFinnishFrenchAndPolish) {
    for (const Language language : kAllLanguages) {
        const bool differs = language == Language::Finnish || language == Language::French ||
                             language == Language::Polish;
        EXPECT_EQ(OptionTexts(OptionTable::AutoManualSmtp, language) !=
                      OptionTexts(OptionTable::AutoManualMms, language),
                  differs)
            << "language " << language;
    }
    // The loop can't tell which list holds which spelling, so the texts are fixed here. French and
    // Polish differ in the second entry; the Finnish pair, which differs in capitals, is in the
    // table of exact texts further down.
    EXPECT_EQ(OptionTexts(OptionTable::AutoManualSmtp, Language::French),
              (Texts{u"Auto", u"Manuale"}));
    EXPECT_EQ(OptionTexts(OptionTable::AutoManualMms, Language::French),
              (Texts{u"Auto", u"Manuel"}));
    EXPECT_EQ(OptionTexts(OptionTable::AutoManualSmtp, Language::Polish),
              (Texts{u"Automatyczne", u"Ręcznie"}));
    EXPECT_EQ(OptionTexts(OptionTable::AutoManualMms, Language::Polish),
              (Texts{u"Automatyczne", u"Manual"}));
}

TEST(OptionTables, FixedTextsAreTheSameInEveryLanguage) {
    for (const Language language : kAllLanguages) {
        // This date list isn't translated, unlike DateFormat, whose letters change with the
        // language.
        EXPECT_EQ(OptionTexts(OptionTable::DateFormatFixed, language),
                  (Texts{u"YYMMDD", u"MMDDYY", u"DDMMYY"}))
            << language;
        const Texts three = OptionTexts(OptionTable::OffVgaSms, language);
        const Texts four = OptionTexts(OptionTable::OffVgaQvgaSms, language);
        // The lines below index up to entry 2 here and entry 3 in the longer list, so a short list
        // must end the test first.
        ASSERT_EQ(three.size(), 3u);
        ASSERT_EQ(four.size(), 4u);
        EXPECT_EQ(three[1], u"VGA");
        EXPECT_EQ(three[2], u"SMS");
        // Leaves out entry 0, the one translated text of the list.
        EXPECT_EQ((Texts{four[1], four[2], four[3]}), (Texts{u"VGA", u"QVGA", u"SMS"}));
        // The "Off" entry of both lists is the Off label of the hour list next to them.
        EXPECT_EQ(three[0], four[0]) << language;
        EXPECT_EQ(three[0], LabelText(Label::Off, language)) << language;
    }
}

// One list in one language, given whole.
struct Expected {
    OptionTable table;
    Language language;
    Texts texts;
};

// Compared character for character, as the lists are shown: the question mark in "Zdj?cia", the
// small letters of the Turkish "açık" and the blank at the end of "Domestic " all belong to the
// expected text. Tidying such a text in the option tables fails here.
TEST(OptionTables, TextsAreExactlyTheGivenOnes) {
    const Expected cases[] = {
        {OptionTable::Mode, Language::Polish, {u"Zdj?cia", u"Wideo", u"Zdj?cia+Wideo"}},
        {OptionTable::Mode, Language::Chinese, {u"拍照", u"录像", u"拍照+录像"}},
        {OptionTable::Mode, Language::Japanese, {u"静止画", u"動画", u"静止画+動画"}},
        {OptionTable::PictureNumber,
         Language::Ukrainian,
         {u"01 аркушів", u"02 аркушів", u"03 аркушів"}},
        {OptionTable::SenseLevel, Language::English, {u"Normal", u"High", u"Low", u"Off"}},
        {OptionTable::SenseLevel, Language::Hungarian, {u"Normul", u"Magas", u"Alacsony", u"Ki"}},
        {OptionTable::SenseLevel, Language::Czech, {u"Normalni", u"Vsoka", u"Nizka", u"Vypnuto"}},
        {OptionTable::OnOff, Language::Lithuanian, {u"FAIP", u"NE"}},
        {OptionTable::OnOff, Language::Turkish, {u"açık", u"kapama"}},
        {OptionTable::IntervalUnit, Language::Hungarian, {u"mp", u"prec"}},
        {OptionTable::DateFormat, Language::Chinese, {u"年月日", u"月日年", u"日月年"}},
        {OptionTable::DateFormat, Language::Finnish, {u"VVKKPP", u"KKPPVV", u"PPKKVV"}},
        {OptionTable::DateFormat, Language::Lithuanian, {u"MMmmdd", u"mmddMM", u"ddmmMM"}},
        {OptionTable::DateFormat, Language::Ukrainian, {u"ГГ/ММ/ДД", u"ММ/ДД/ГГ", u"ДД/ММ/ГГ"}},
        {OptionTable::DomesticInternational, Language::English, {u"Domestic ", u"International"}},
        {OptionTable::DomesticInternational, Language::Czech, {u"Domaci ", u"Mezinarodni"}},
        {OptionTable::DomesticInternational, Language::Turkish, {u"çin", u"uluslararası"}},
        {OptionTable::DomesticInternational, Language::Chinese, {u"国内", u"国际"}},
        {OptionTable::AutoManualMms, Language::Finnish, {u"autom", u"manuaali"}},
        {OptionTable::AutoManualSmtp, Language::Finnish, {u"Autom", u"Manuaali"}},
        {OptionTable::OffVgaQvgaSms, Language::Chinese, {u"关闭", u"VGA", u"QVGA", u"SMS"}},
    };
    // Comparing whole lists checks count, order and spelling together. The failure message prints
    // the list really returned.
    for (const auto& c : cases)
        EXPECT_EQ(OptionTexts(c.table, c.language), c.texts)
            << "language " << c.language << " shows " << Joined(OptionTexts(c.table, c.language));
}

}  // namespace
}  // namespace quorvel
