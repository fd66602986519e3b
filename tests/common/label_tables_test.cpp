// Label tables: completeness, exact texts, and no English left standing in for a translation.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "common/labels.hpp"
#include "common/options.hpp"
#include "common/utf.hpp"
#include "support/languages.hpp"
#include "texts/label_keys.hpp"

namespace quorvel {
namespace {

// Walks the Label enum and compares what LabelText returns, language by language, with the rules
// the captions must keep. AllLabels supplies the walk, and Name turns a label into the tag shown
// in a failure. The tests go from completeness, through exact texts and captions shared with the
// option lists, to wording and length in German and the languages after it. Two exception lists
// steer the last part: kGivenTables takes a label out of both closing tests, while
// kDeliberateEnglish only reverses the expected result for particular pairs of label and language.
constexpr Language kChinese = Language::Chinese, kEnglish = Language::English,
                   kGerman = Language::German, kFinnish = Language::Finnish,
                   kItalian = Language::Italian, kFrench = Language::French,
                   kHungarian = Language::Hungarian, kSlovenian = Language::Slovenian,
                   kCzech = Language::Czech, kJapanese = Language::Japanese,
                   kLithuanian = Language::Lithuanian, kPolish = Language::Polish,
                   kTurkish = Language::Turkish, kUkrainian = Language::Ukrainian,
                   kRussian = Language::Russian;

// Counts from 0 to Label::Sms, so it relies on the enum having no gaps and on Sms being its last
// entry. A label placed after Sms would be missed by the loops built on this list; the row test
// notices it once the label stands in texts::kAllLabels, because its number is then too large.
std::vector<Label> AllLabels() {
    std::vector<Label> labels;
    for (int k = 0; k <= static_cast<int>(Label::Sms); ++k) labels.push_back(static_cast<Label>(k));
    return labels;
}

// The number is needed because the English text alone can be ambiguous: PortMms and PortSmtp both
// read "Port", and both password labels read "Password".
std::string Name(Label key) {
    return ToUtf8(LabelKey(key)) + " #" + std::to_string(int(key));
}

TEST(LabelTables, EveryLabelHasExactlyOneRow) {
    // One counter per label, indexed by the enum value. After the first loop a 0 means a label
    // without a row and a 2 means a label listed twice.
    std::vector<int> rowsPerLabel(AllLabels().size(), 0);
    for (Label label : texts::kAllLabels) {
        const int k = static_cast<int>(label);
        // These two bounds are ASSERT, not EXPECT, because the increment below would write outside
        // the vector if the test went on with a bad index.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, static_cast<int>(rowsPerLabel.size()));
        ++rowsPerLabel[k];
    }
    // Walks the enum instead of the rows, since a label with no row never turns up in the loop
    // above.
    for (Label key : AllLabels())
        EXPECT_EQ(rowsPerLabel[static_cast<int>(key)], 1) << "label #" << int(key);
}

TEST(LabelTables, EveryLabelHasATextInEveryLanguage) {
    for (Label key : AllLabels())
        for (const Language language : kAllLanguages)
            EXPECT_FALSE(LabelText(key, language).empty()) << Name(key) << " language " << language;
}

TEST(LabelTables, KeyIsTheEnglishTextAndBadIndicesFallBackToIt) {
    // The loop below compares two lookups with each other and would also pass if both gave the
    // same wrong text, so one key is pinned to a literal here.
    EXPECT_EQ(LabelKey(Label::ClickForUpdates), u"Click here to get the latest updates");
    for (Label key : AllLabels()) {
        EXPECT_EQ(LabelKey(key), LabelText(key, kEnglish)) << Name(key);
        // With 15 languages, 0 and 16 lie just outside the valid numbers. INT_MIN and INT_MAX
        // catch a range check that does arithmetic on the number before comparing it.
        for (int bad : {0, -1, 16, 1000, INT_MIN, INT_MAX})
            EXPECT_EQ(LabelText(key, LanguageOfNumber(bad)), LabelKey(key))
                << Name(key) << " index " << bad;
    }
}

// One exact text to compare. The view owns nothing, which is fine here because it points to string
// literals that live as long as the program.
struct Expected {
    Label key;
    Language language;
    std::u16string_view text;
};

TEST(LabelTables, TextsAreExactlyTheGivenOnes) {
    const Expected cases[] = {
        // English keys with their odd spacing and punctuation
        {Label::PicturesPerDay, kEnglish, u"Picture No./ day"},
        {Label::NoteUnlimited, kEnglish, u"Note: 0 = Unlimited"},
        {Label::Dir, kEnglish, u"Dir."},
        {Label::Start, kEnglish, u"Start:"},
        {Label::SmtpSetup, kEnglish, u"Smtp Setup"},
        {Label::PasswordAccount, kEnglish, u"Password"},
        {Label::PasswordSender, kEnglish, u"Password"},
        {Label::PortMms, kEnglish, u"Port"},
        {Label::PortSmtp, kEnglish, u"Port"},
        // Chinese, including the full-width colon and the blank of the note
        {Label::NoteUnlimited, kChinese, u"注： 0 = 无限制"},
        {Label::PortMms, kChinese, u"彩信端口"},
        {Label::PortSmtp, kChinese, u"Smtp端口"},
        {Label::PasswordAccount, kChinese, u"密码"},
        {Label::PasswordSender, kChinese, u"发送人密码"},
        {Label::SmtpStatus, kChinese, u"Smtp 发送状态"},
        {Label::MmsStatus, kChinese, u"MMS 发送"},
        {Label::Timer1, kChinese, u"定时设置1"},
        {Label::Start, kChinese, u"开始:"},
        {Label::SmtpSetup, kChinese, u"SMTP设置"},
        {Label::Select, kChinese, u"选择目录"},
        // Japanese buttons
        {Label::Select, kJapanese, u"フォルダ選択"},
        {Label::Generate, kJapanese, u"ファイル作成"},
        // Ukrainian rows that are Russian words, and one that is not
        {Label::Mode, kUkrainian, u"Режим камеры"},
        {Label::SelectLanguage, kUkrainian, u"Выбор языка"},
        {Label::Other, kUkrainian, u"Інші"},
        // Texts kept exactly as they stand
        {Label::Off, kSlovenian, u"Lzklop"},
        {Label::ClickForUpdates, kHungarian, u"Stisknete pro update"},
        {Label::ClickForUpdates, kFrench, u"Appuyez sur pour mettre à jour"},
        {Label::ClickForUpdates, kFinnish, u"paina tasta saadaksesi uusimmat paivitykset"},
        {Label::Default, kTurkish, u"gecikme"},
        {Label::SelectLanguage, kRussian, u"выберете"},
        {Label::CameraModel, kCzech, u"Fotopast Model"},
        {Label::MmsSetup, kItalian, u"impost. MMS"},
        {Label::Exit, kLithuanian, u"Exit"},
        {Label::Other, kGerman, u"Other"},
        {Label::Default, kPolish, u"Domyślne"},
        // The two start-up tables
        {Label::SdCycle, kChinese, u"循环存储"},
        {Label::SdCycle, kLithuanian, u"SD kortelė ciklas"},
        {Label::SdCycle, kUkrainian, u"Перезапись SD"},
        {Label::SidePir, kFrench, u"Det.IR passif"},
        {Label::SidePir, kTurkish, u"Side PIR"},
        {Label::SidePir, kRussian, u"Боковые PIR"},
        // Compass letters
        {Label::CompassE, kChinese, u"东"},
        {Label::CompassE, kJapanese, u"東"},
        {Label::CompassN, kJapanese, u"北"},
        {Label::CompassS, kRussian, u"Ю"},
        {Label::CompassW, kGerman, u"W"},
    };
    // The actual text is added in UTF-8 so that a failure can be read directly, whatever form the
    // test library gives to 16-bit strings.
    for (const Expected& c : cases)
        EXPECT_EQ(LabelText(c.key, c.language), c.text)
            << Name(c.key) << " language " << c.language << " shows "
            << ToUtf8(LabelText(c.key, c.language));
}

// Guards against someone translating a technical abbreviation. Mms is the one with an exception:
// Chinese has its own word, and the other 14 languages show "MMS".
TEST(LabelTables, FixedLabelsReadTheSameInEveryLanguage) {
    for (const Language language : kAllLanguages) {
        EXPECT_EQ(LabelText(Label::Apn, language), u"APN") << language;
        EXPECT_EQ(LabelText(Label::H, language), u"H") << language;
        EXPECT_EQ(LabelText(Label::Mms, language), language == kChinese ? u"彩信" : u"MMS")
            << language;
    }
}

// KJ shows the second interval unit option as its "Min" caption; the Hour/Min/Sec captions
// use the same words so that one dialog never shows two spellings of a unit.
TEST(LabelTables, MinAndSecCaptionsMatchTheIntervalUnitOptions) {
    // Starts at English because the Chinese captions are compared with literals after the loop.
    for (const Language language : LanguagesFrom(kEnglish)) {
        const auto units = OptionTexts(OptionTable::IntervalUnit, language);
        // Must stop the test on a wrong size, as the next lines index the list. The order matters
        // too: entry 0 is the seconds unit and entry 1 the minutes unit.
        ASSERT_EQ(units.size(), 2u);
        EXPECT_EQ(LabelText(Label::Sec, language), units[0]) << language;
        EXPECT_EQ(LabelText(Label::Min, language), units[1]) << language;
    }
    EXPECT_EQ(LabelText(Label::Min, kChinese), u"分钟");
    EXPECT_EQ(LabelText(Label::Sec, kChinese), u"秒钟");
}

// Labels whose texts in all 15 languages are given tables of their own; English words in
// them are what the camera's users have always seen.
const std::set<Label> kGivenTables = {
    Label::SelectLanguage,
    Label::CameraModel,
    Label::CameraSetup,
    Label::MmsSetup,
    Label::SmtpSetup,
    Label::ClickForUpdates,
    Label::Select,
    Label::Generate,
    Label::Exit,
    Label::Mode,
    Label::Default,
    Label::Off,
    Label::Other,
    Label::SdCycle,
    Label::SidePir,
    Label::Apn,
    Label::H,
    Label::Mms,
    Label::Min,
    Label::Sec,  // the interval unit options, checked above
};

// One entry covers every combination of its keys and its languages. A label that is English in
// different languages than its neighbours therefore needs an entry of its own.
struct DeliberateEnglish {
    std::vector<Label> keys;
    std::vector<Language> languages;
    const char* why;
};

// The languages from German on, which leaves out Chinese and English. It is called while
// kDeliberateEnglish is being initialised; kGerman is constexpr, so it already has its value then.
std::vector<Language> Languages3To15() {
    return LanguagesFrom(kGerman);
}

// Where a language really uses the English word. Keep this list short and true.
const std::vector<DeliberateEnglish> kDeliberateEnglish = {
    {{Label::Url, Label::Sms}, Languages3To15(), "URL and SMS are not translated"},
    {{Label::CompassE, Label::CompassW, Label::CompassS, Label::CompassN},
     {kGerman, kFinnish, kItalian, kFrench, kHungarian, kSlovenian, kCzech, kLithuanian, kPolish,
      kTurkish},
     "the direction lists of these languages show E, W, S, N"},
    {{Label::Email, Label::Email01},
     {kGerman, kItalian, kFrench, kHungarian, kCzech, kPolish},
     "E-Mail / E-mail / Email is the word used"},
    {{Label::PortMms, Label::PortSmtp},
     {kGerman, kFrench, kHungarian, kCzech, kPolish, kTurkish},
     "Port is the word of these languages"},
    {{Label::Gateway}, {kGerman, kItalian}, "Gateway is the technical word used"},
    {{Label::Folder}, {kPolish}, "folder is Polish"},
    {{Label::SmtpServer}, {kGerman}, "SMTP-Server"},
    {{Label::PasswordAccount, Label::PasswordSender}, {kItalian}, "Italian says password"},
    {{Label::Timer, Label::Timer1, Label::Timer2}, {kItalian}, "Italian says timer"},
    {{Label::Coordinate}, {kItalian}, "coordinate is Italian"},
    {{Label::Longitude, Label::Latitude}, {kFrench}, "the French words are the same"},
    {{Label::Interval}, {kSlovenian, kCzech}, "interval is Slovenian and Czech"},
    {{Label::Operator}, {kCzech, kPolish}, "operator is Czech (without accent) and Polish"},
};

// Key and language must be found in the same entry. Gateway with German gives true, while Gateway
// with French gives false, although French is listed for the Port labels.
bool IsDeliberate(Label key, Language language) {
    for (const auto& d : kDeliberateEnglish)
        if (std::count(d.keys.begin(), d.keys.end(), key) &&
            std::count(d.languages.begin(), d.languages.end(), language))
            return true;
    return false;
}

// Compares the letters only: "Timer 1" or "E-Mail" must not slip through as a translation.
std::u16string Folded(std::u16string_view text) {
    // Lowers ASCII capitals, keeps ASCII letters and digits, and drops ASCII blanks and
    // punctuation: "E-Mail" and "Email" both become "email". Characters above 0x7F stay as they
    // are, so an accent or a Cyrillic letter is enough to make a text differ from the English one.
    std::u16string folded;
    for (char16_t c : text) {
        if (c >= u'A' && c <= u'Z')
            folded.push_back(c - u'A' + u'a');
        else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c > 0x7F)
            folded.push_back(c);
    }
    return folded;
}

TEST(LabelTables, TranslatedLabelsAreNotSilentlyEnglish) {
    for (Label key : AllLabels()) {
        // These tables hold English words on purpose, such as "Other" in German, so the comparison
        // would report texts that the exact-text test demands.
        if (kGivenTables.count(key)) continue;
        for (const Language language : LanguagesFrom(kGerman)) {
            // Both sides are folded, so a change of case, spacing or hyphen alone does not count
            // as a translation.
            const bool english = Folded(LabelText(key, language)) == Folded(LabelKey(key));
            // Checks the exception list in both directions. When a listed text gets a real
            // translation, the test fails until its pair is taken off the list, which keeps
            // outdated entries from hiding later mistakes.
            if (IsDeliberate(key, language))
                EXPECT_TRUE(english) << Name(key) << " language " << language
                                     << " is listed as deliberately English but is not";
            else
                EXPECT_FALSE(english)
                    << Name(key) << " language " << language << " is the English text";
        }
    }
}

TEST(LabelTables, TranslatedLabelsFitACompactDialog) {
    // A button across the whole main window, and the editors' profile buttons, which have a
    // row of their own, take longer texts (render-dialogs measures them).
    const std::set<Label> wide = {Label::ApplyProfileToCard, Label::SaveSettings,
                                  Label::OpenSettings};
    for (Label key : AllLabels()) {
        // The given tables are exempt from the limit as well: the Finnish ClickForUpdates text has
        // 43 characters and would break even the wide one.
        if (kGivenTables.count(key)) continue;
        // The size counts UTF-16 units, not pixels, so the limit is the same for narrow and wide
        // scripts. A 19-character caption fails unless its label is in the wide set, where up to
        // 40 pass.
        for (const Language language : LanguagesFrom(kGerman))
            EXPECT_LE(LabelText(key, language).size(), wide.count(key) ? 40u : 18u)
                << Name(key) << " language " << language << ": "
                << ToUtf8(LabelText(key, language));
    }
}

}  // namespace
}  // namespace quorvel
