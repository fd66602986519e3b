// The cards in the main window: listed when it opens, followed as they come and go, in the
// interface language, and "no card" in one line.
#include <gtest/gtest.h>

#include "app/link_opener.hpp"
#include "app/main_window_model.hpp"
#include "scripted_dialog_runner.hpp"
#include "support/card_window_services.hpp"

namespace quorvel {
namespace {

using namespace quorvel::testing;

class NoBrowser : public LinkOpener {
  public:
    bool Open(std::u16string_view /*address*/) override { return false; }
};

class MainWindowCardsTest : public ::testing::Test, public CardWindowServices {
  protected:
    MainWindowModel Open() { return MainWindowModel(Services(links, runner)); }
    RemovableVolume Card() const { return {card.path(), u"/media/ann/CAM1", u"CAM1", 0, u"FAT"}; }

    NoBrowser links;
    ScriptedDialogRunner runner;
};

TEST_F(MainWindowCardsTest, ShowsEachCardWithTheModelOfItsMenuDat) {
    volumes.volumes = {Card()};
    MainWindowModel window = Open();
    EXPECT_EQ(window.control(kCardsFrame).text, u"Memory cards");
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"/media/ann/CAM1 · FAT\nmenu.dat (Quorvel KL)"});
    EXPECT_EQ(window.control(kCardList).selection, -1);
    // A screen reader names the list by its frame.
    EXPECT_EQ(window.control(kCardList).nameIds, std::vector<int>{kCardsFrame});
    EXPECT_EQ(window.pollInterval(), std::chrono::milliseconds(2000));
}

TEST_F(MainWindowCardsTest, FollowsCardsInsertedAndRemoved) {
    MainWindowModel window = Open();
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"No memory card found"});
    EXPECT_FALSE(window.Poll());  // nothing changed

    volumes.volumes = {Card()};
    EXPECT_TRUE(window.Poll());
    ASSERT_EQ(window.control(kCardList).items.size(), 1u);
    EXPECT_EQ(window.control(kCardList).items[0].substr(0, 15), u"/media/ann/CAM1");
    EXPECT_FALSE(window.Poll());

    // The camera wrote its file on the card: the same volume, but what it holds changed.
    std::filesystem::remove(card.path() / "MENU.DAT");
    EXPECT_TRUE(window.Poll());
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"/media/ann/CAM1 · FAT"});

    volumes.volumes.clear();
    EXPECT_TRUE(window.Poll());
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"No memory card found"});
    EXPECT_TRUE(store.writes.empty());  // looking for cards stores nothing
}

TEST_F(MainWindowCardsTest, ChoosingALanguageShowsTheCardsInIt) {
    volumes.volumes = {Card()};
    MainWindowModel window = Open();
    ASSERT_TRUE(window.UserChooses(kLanguageList, 2));  // German
    EXPECT_EQ(window.control(kCardsFrame).text, u"Speicherkarten");
    volumes.volumes.clear();
    ASSERT_TRUE(window.Poll());
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"Keine Speicherkarte gefunden"});
}

}  // namespace
}  // namespace quorvel
