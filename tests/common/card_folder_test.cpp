// Folders on cards: where an editor opens, and the refusal of a folder on a card pulled out
// (its mount folder left behind), named in every interface language.
#include "common/files/card_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/files/output_path.hpp"
#include "common/pulled_card_texts.hpp"
#include "common/text_pattern.hpp"
#include "common/utf.hpp"
#include "support/catalogue_rows.hpp"
#include "support/fakes.hpp"
#include "texts/pulled_card_keys.hpp"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::ListedCards;

// The members are the mount folder, the place shown to the user and the label.
const RemovableVolume kTrailcam{fs::path("/media/ann/TRAILCAM"), u"/media/ann/TRAILCAM",
                                u"TRAILCAM"};
// The empty label makes messages fall back to the place.
const RemovableVolume kUnlabelled{fs::path("/run/media/ann/disk"), u"/run/media/ann/disk", u""};

// Without a card: on Windows the Documents folder the front end found (a standard user may
// not write into the root of C:), elsewhere the home folder.
TEST(EditorStartFolder, TheOnlyCardInsertedElseTheUsersFolder) {
    const UserFolders folders{u"/home/ann", u"/home/ann/Dokumente"};
#if defined(_WIN32)
    const std::u16string noCard = u"/home/ann/Dokumente";
#else
    const std::u16string noCard = u"/home/ann";
#endif
    ListedCards cards;
    EXPECT_EQ(EditorStartFolder(cards, folders), noCard);
    cards.Insert(kTrailcam);
    EXPECT_EQ(EditorStartFolder(cards, folders), kTrailcam.root.u16string());
    cards.Insert(kUnlabelled);
    // With two cards inserted there is no single obvious one, so the editor opens where it would
    // without a card.
    EXPECT_EQ(EditorStartFolder(cards, folders), noCard);
    // Set directly, because this changes the inserted cards and leaves the list of seen ones
    // alone.
    cards.inserted = {kUnlabelled};  // one inserted, though two were seen
    EXPECT_EQ(EditorStartFolder(cards, folders), kUnlabelled.root.u16string());
}

TEST(CheckCardInserted, RefusesOnlyAFolderOnACardSeenAndNoLongerMounted) {
    // Same mount folder and place as kTrailcam but another label. The case using it passes, which
    // shows that the check goes by where a card is mounted and not by which card it is.
    const RemovableVolume otherCardThere{kTrailcam.root, kTrailcam.place, u"SPARE"};
    struct Case {
        const char* what;
        std::vector<RemovableVolume> seen;
        std::vector<RemovableVolume> mountedNow;
        std::u16string folder;
        std::u16string refusal;  // empty: passes
    };
    const Case cases[] = {
        {"no card seen", {}, {}, u"/media/ann/TRAILCAM", u""},
        {"the card inserted", {kTrailcam}, {kTrailcam}, u"/media/ann/TRAILCAM/DCIM", u""},
        {"a folder on no card", {kTrailcam}, {}, u"/home/ann", u""},
        {"a name that only begins like the card", {kTrailcam}, {}, u"/media/ann/TRAILCAM2", u""},
        {"the card pulled out",
         {kTrailcam},
         {},
         u"/media/ann/TRAILCAM",
         u"The card TRAILCAM is no longer inserted."},
        {"a folder inside it",
         {kTrailcam},
         {},
         u"/media/ann/TRAILCAM/DCIM/",
         u"The card TRAILCAM is no longer inserted."},
        {"another card mounted elsewhere",
         {kTrailcam},
         {kUnlabelled},
         u"/media/ann/TRAILCAM",
         u"The card TRAILCAM is no longer inserted."},
        {"another card mounted at its place",
         {kTrailcam},
         {otherCardThere},
         u"/media/ann/TRAILCAM",
         u""},
        {"a card without a label is named by its place",
         {kUnlabelled},
         {},
         u"/run/media/ann/disk",
         u"The card /run/media/ann/disk is no longer inserted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListedCards cards;
        // Both lists are set directly, because the cases need cards that were seen but are no
        // longer inserted, a state that Insert alone does not give.
        cards.seen = c.seen;
        cards.inserted = c.mountedNow;
        const auto checked = CheckCardInserted(c.folder, cards, Language::English);
        if (c.refusal.empty()) {
            EXPECT_TRUE(checked);
        } else {
            // Has to stop here on a pass, since there would be no failure to read the message
            // from.
            ASSERT_FALSE(checked);
            EXPECT_EQ(checked.failure().message, c.refusal);
            EXPECT_EQ(checked.failure().detail,
                      u"Insert the card again, or choose another folder.");
        }
    }
}

// A card pulled out since the last look is found by a fresh look; a folder on no card never
// waits for one.
TEST(CheckCardInserted, AsksForAFreshLookOnlyForAFolderOnACard) {
    ListedCards cards;
    cards.Insert(kTrailcam);
    // The next fresh look will find no card, while the inserted list still shows the card until
    // then. This is the moment after a card is pulled and before anyone has noticed.
    cards.nextLook = std::vector<RemovableVolume>{};
    EXPECT_TRUE(CheckCardInserted(u"/home/ann", cards, Language::English));
    EXPECT_EQ(cards.freshLooks, 0);
    // The list at hand still has the card, so this refusal can come only from the fresh look,
    // counted on the next line.
    EXPECT_FALSE(CheckCardInserted(u"/media/ann/TRAILCAM", cards, Language::English));
    EXPECT_EQ(cards.freshLooks, 1);
}

TEST(CheckEditorFolder, RefusesARelativeFolderBeforeLookingAtCards) {
    const testing::TempFolder mount;
    ListedCards cards;
    // The mount folder is a real temporary folder, so it still exists while the card counts as
    // pulled, and a check for existence alone would let it through.
    cards.seen = {{mount.path(), u"/media/ann/TRAILCAM", u"TRAILCAM"}};
    const auto relative = CheckEditorFolder(u"card", cards, Language::English);
    ASSERT_FALSE(relative);
    // The message is exactly that of CheckTypedFolder, with no advice added, and the zero count
    // below shows that the cards were not consulted.
    EXPECT_EQ(relative.failure().message, CheckTypedFolder(u"card", Language::English).failure());
    EXPECT_EQ(relative.failure().detail, u"");
    EXPECT_EQ(cards.freshLooks, 0);
    const auto pulled = CheckEditorFolder(mount.text(), cards, Language::English);
    ASSERT_FALSE(pulled);
    EXPECT_EQ(pulled.failure().message, u"The card TRAILCAM is no longer inserted.");
    // Nothing but the inserted list changes, so the same folder passing now proves that the
    // refusal above was about the card.
    cards.inserted = cards.seen;
    EXPECT_TRUE(CheckEditorFolder(mount.text(), cards, Language::English));
}

// The range spans the Hiragana and Katakana blocks. It lies below U+10000, so testing single
// UTF-16 units is enough.
bool HasKana(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return c >= 0x3040 && c <= 0x30FF; });
}
// Covers the main block of CJK ideographs, which Chinese and Japanese share; Han characters alone
// therefore cannot tell the two languages apart.
bool HasHan(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char16_t c) { return c >= 0x4E00 && c <= 0x9FFF; });
}

TEST(PulledCardTexts, EveryLanguageHasItsOwnTextWithTheCardsName) {
    for (PulledCardText key : texts::kAllPulledCardTexts) {
        const LanguageTexts row = TextsOfKey(texts::KeyOf(key));
        const std::u16string_view english = TextIn(row, Language::English);
        SCOPED_TRACE(ToUtf8(english));
        for (Language language : kAllLanguages) {
            SCOPED_TRACE(static_cast<int>(language));
            const std::u16string_view text = TextIn(row, language);
            // A translation that lost or changed a placeholder would drop the card's name from the
            // message.
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english));
            if (language != Language::English) {
                EXPECT_NE(text, english);
            }
            // Kana are what set Japanese apart from Chinese, so this catches a Chinese text placed
            // in the Japanese column.
            if (language == Language::Japanese) {
                EXPECT_TRUE(HasKana(text));
            }
            // Catches a Chinese or Japanese text that slipped into the column of another language.
            if (language != Language::Chinese && language != Language::Japanese) {
                EXPECT_FALSE(HasHan(text) || HasKana(text));
            }
        }
    }
    // The loop above compares patterns only; these whole sentences show that the label really
    // takes the place of the placeholder and that each language picks its own column.
    EXPECT_EQ(PulledCardMessage(u"TRAILCAM", Language::German),
              u"Die Karte TRAILCAM ist nicht mehr eingesteckt.");
    EXPECT_EQ(PulledCardAdvice(Language::German),
              u"Bitte stecken Sie die Karte wieder ein oder wählen Sie einen anderen Ordner.");
    EXPECT_EQ(PulledCardMessage(u"TRAILCAM", Language::Chinese), u"存储卡 TRAILCAM 已被拔出。");
}

}  // namespace
}  // namespace quorvel
