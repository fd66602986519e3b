// The cards in the main window: listed when it opens, followed as they come and go, in the
// interface language, "no card" in one line, and Apply refusing a card pulled out.
#include <gtest/gtest.h>

#include "common/services/link_opener.hpp"
#include "app/main_window_model.hpp"
#include "common/utf.hpp"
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
    volumes->volumes = {Card()};
    watch.LookOnce();
    MainWindowModel window = Open();
    EXPECT_EQ(window.control(kCardsFrame).text, u"Memory cards");
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"/media/ann/CAM1 · FAT\nmenu.dat (Quorvel KL)"});
    EXPECT_EQ(window.control(kCardList).selection, -1);
    // A screen reader names the list by its frame.
    EXPECT_EQ(window.control(kCardList).nameIds, std::vector<int>{kCardsFrame});
    EXPECT_EQ(window.pollInterval(), std::chrono::milliseconds(500));
}

TEST_F(MainWindowCardsTest, FollowsCardsInsertedAndRemoved) {
    MainWindowModel window = Open();
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"No memory card found"});
    EXPECT_FALSE(window.Poll());  // nothing changed

    volumes->volumes = {Card()};
    EXPECT_FALSE(window.Poll());  // the window shows what the watch saw, and it has not looked
    watch.LookOnce();
    EXPECT_TRUE(window.Poll());
    ASSERT_EQ(window.control(kCardList).items.size(), 1u);
    EXPECT_EQ(window.control(kCardList).items[0].substr(0, 15), u"/media/ann/CAM1");
    EXPECT_FALSE(window.Poll());

    // The camera wrote its file on the card: the same volume, but what it holds changed.
    std::filesystem::remove(card.path() / "MENU.DAT");
    watch.LookOnce();
    EXPECT_TRUE(window.Poll());
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"/media/ann/CAM1 · FAT"});

    volumes->volumes.clear();
    watch.LookOnce();
    EXPECT_TRUE(window.Poll());
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"No memory card found"});
    EXPECT_TRUE(store.writes.empty());  // looking for cards stores nothing
}

TEST_F(MainWindowCardsTest, ChoosingALanguageShowsTheCardsInIt) {
    volumes->volumes = {Card()};
    watch.LookOnce();
    MainWindowModel window = Open();
    ASSERT_TRUE(window.UserChooses(kLanguageList, 2));  // German
    EXPECT_EQ(window.control(kCardsFrame).text, u"Speicherkarten");
    volumes->volumes.clear();
    watch.LookOnce();
    ASSERT_TRUE(window.Poll());
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"Keine Speicherkarte gefunden"});
}

// The card pulled out after the main window listed it, its mount folder left behind: Apply
// names the card and writes nothing into the bare folder; the card put back is written.
TEST_F(MainWindowCardsTest, ApplyNamesACardPulledOutAndWritesItOnceItIsBack) {
    TempFolder profileFolder;
    const std::string profileText = "model = 1\n[menu]\nvideoLengthSeconds = 20\n";
    WriteBytes(profileFolder.path() / "profile.toml", {profileText.begin(), profileText.end()});
    const std::u16string profile = (profileFolder.path() / "profile.toml").u16string();
    TempFolder mount;
    const RemovableVolume trailcam{mount.path(), u"/media/ann/TRAILCAM", u"TRAILCAM"};
    volumes->volumes = {trailcam};
    watch.LookOnce();
    MainWindowModel window = Open();
    volumes->volumes.clear();
    watch.LookOnce();
    ASSERT_TRUE(window.Poll());

    profiles.files = {profile};
    folders.answers = {mount.text(), mount.text()};
    window.UserClicks(kApplyProfileButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"The card TRAILCAM is no longer inserted.");
    EXPECT_EQ(messages.shown[0].detail, u"Insert the card again, or choose another folder.");
    EXPECT_TRUE(mount.FileNames().empty());

    volumes->volumes = {trailcam};
    watch.LookOnce();
    messages.Clear();
    window.UserClicks(kApplyProfileButton);
    EXPECT_EQ(mount.FileNames(), std::vector<std::string>{"menu.dat"}) << ToUtf8(messages.Last());
    EXPECT_EQ(profiles.openCalls, 1);  // the profile stayed offered for the card put back
}

}  // namespace
}  // namespace quorvel
