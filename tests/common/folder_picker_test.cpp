#include "common/services/folder_picker.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace quorvel {
namespace {

// A cancelled choice gives nothing, so the editor keeps the folder it had and the next
// Generate writes where the last one did, not into some fallback folder.
TEST(PickOutputFolder, GivesTheChosenFolderUnchangedAndNothingWhenCancelled) {
    testing::ScriptedFolderPicker picker;
    picker.answers = {u"/media/card/", std::nullopt, u""};
    EXPECT_EQ(PickOutputFolder(picker, u"/home/me"), u"/media/card/");
    EXPECT_EQ(PickOutputFolder(picker, u"/media/card/"), std::nullopt);
    EXPECT_EQ(PickOutputFolder(picker, u"/media/card/"), std::nullopt);  // no folder is no choice
    EXPECT_EQ(picker.calls, 3);
}

// One card: the choice starts there unless the folder already lies on a card. Several cards:
// the folder stays, since which card the user wants is no safe guess.
TEST(PickerStartFolder, StartsOnTheOnlyCardUnlessTheFolderIsOnACard) {
    namespace fs = std::filesystem;
    const fs::path card = fs::path("/media/ann/CAM1");
    const fs::path other = fs::path("/media/ann/CAM2");
    struct Case {
        const char* what;
        std::u16string current;
        std::vector<fs::path> cards;
        std::u16string start;
    };
    const Case cases[] = {
        {"no card", u"/home/ann", {}, u"/home/ann"},
        {"no folder yet", u"", {card}, card.u16string()},
        {"a folder on no card", u"/home/ann", {card}, card.u16string()},
        {"the card itself", u"/media/ann/CAM1/", {card}, u"/media/ann/CAM1/"},
        {"a folder on the card", u"/media/ann/CAM1/DCIM", {card}, u"/media/ann/CAM1/DCIM"},
        {"a name that only begins like the card", u"/media/ann/CAM10", {card}, card.u16string()},
        {"a card no longer mounted", u"/media/ann/CAM2", {card}, card.u16string()},
        {"several cards", u"/home/ann", {card, other}, u"/home/ann"},
        {"several cards, no folder yet", u"", {card, other}, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickerStartFolder(c.current, c.cards), c.start) << c.what;
    }
}

TEST(IsOnCard, ComparesWholeFolderNames) {
    namespace fs = std::filesystem;
    EXPECT_TRUE(IsOnCard(fs::path("/media/a/CAM1/x/../y"), fs::path("/media/a/CAM1")));
    EXPECT_FALSE(IsOnCard(fs::path("/media/a/CAM1x"), fs::path("/media/a/CAM1")));
    EXPECT_FALSE(IsOnCard(fs::path("/media/a"), fs::path("/media/a/CAM1")));
    EXPECT_FALSE(IsOnCard(fs::path("/media/a"), fs::path("")));
#if defined(_WIN32)
    EXPECT_TRUE(IsOnCard(fs::path(L"e:\\DCIM"), fs::path(L"E:\\")));
#endif
}

}  // namespace
}  // namespace quorvel
