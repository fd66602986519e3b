// The card watch: looks driven by the test, then its own thread against a listing that hangs
// as a dead mount does. Neither the main window's poll nor the watch's end waits on it.
#include "app/card_watch.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/main_window_model.hpp"
#include "common/services/link_opener.hpp"
#include "scripted_dialog_runner.hpp"
#include "support/card_window_services.hpp"

namespace quorvel {
namespace {

using namespace quorvel::testing;
using namespace std::chrono_literals;

// A listing that hangs while its gate is closed, as the listing does when one mount does not
// answer. Safe to change from the test while the watch's thread lists.
class GatedVolumes : public RemovableVolumes {
  public:
    std::vector<RemovableVolume> Mounted() const override {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        ++returned_;
        changed_.notify_all();
        return volumes_;
    }
    void Close() {
        Set([this] { open_ = false; });
    }
    void Open() {
        Set([this] { open_ = true; });
    }
    void List(std::vector<RemovableVolume> volumes) {
        Set([&] { volumes_ = std::move(volumes); });
    }
    // Waits until `count` listings have begun (or returned); false after 10 s.
    bool AwaitEntered(int count) const { return Await(entered_, count); }
    bool AwaitReturned(int count) const { return Await(returned_, count); }
    // Opens the gate after `longest` unless it was opened before.
    void OpenAfter(std::chrono::milliseconds longest) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, longest, [this] { return open_; });
        open_ = true;
        changed_.notify_all();
    }

  private:
    template <typename Change>
    void Set(Change change) {
        const std::lock_guard lock(mutex_);
        change();
        changed_.notify_all();
    }
    bool Await(const int& counter, int count) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return counter >= count; });
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable int entered_ = 0;
    mutable int returned_ = 0;
    bool open_ = true;
    std::vector<RemovableVolume> volumes_;
};

const RemovableVolume kCam1{"/media/ann/CAM1", u"/media/ann/CAM1", u"CAM1"};
const RemovableVolume kCam2{"/media/ann/CAM1", u"/media/ann/CAM1", u"CAM2"};
const RemovableVolume kStick{"/media/ann/STICK", u"/media/ann/STICK", u"STICK"};

TEST(CardWatch, RemembersTheLastCardSeenAtEachPlace) {
    const auto volumes = std::make_shared<ListedVolumes>();
    CardWatch watch(volumes);
    EXPECT_TRUE(watch.Inserted().empty());
    EXPECT_EQ(volumes->calls, 0);  // nothing is looked at before it is asked for

    volumes->volumes = {kCam1, kStick};
    watch.LookOnce();
    EXPECT_EQ(watch.Inserted(), (std::vector<RemovableVolume>{kCam1, kStick}));
    ASSERT_EQ(watch.Contents().size(), 2u);
    EXPECT_EQ(watch.Contents()[1].volume, kStick);

    volumes->volumes = {kCam2};  // another card at the first one's place
    watch.LookOnce();
    EXPECT_EQ(watch.Inserted(), std::vector<RemovableVolume>{kCam2});
    EXPECT_EQ(watch.SeenThisRun(), (std::vector<RemovableVolume>{kCam2, kStick}));

    volumes->volumes.clear();
    watch.LookOnce();
    EXPECT_TRUE(watch.Inserted().empty());
    EXPECT_EQ(watch.SeenThisRun().size(), 2u);
    // Without its thread there is no fresh look to wait for.
    EXPECT_TRUE(watch.LookNow(10s).empty());
    EXPECT_EQ(volumes->calls, 3);
}

// Its own thread: a fresh look finds a card pulled out since the last one.
TEST(CardWatch, AFreshLookFindsACardPulledSinceTheLastLook) {
    const auto volumes = std::make_shared<GatedVolumes>();
    volumes->List({kCam1});
    CardWatch watch(volumes);
    watch.Start(24h);  // no look but the first and those asked for
    ASSERT_TRUE(watch.AwaitFirstLook(10s));
    EXPECT_EQ(watch.Inserted(), std::vector<RemovableVolume>{kCam1});

    volumes->List({});
    EXPECT_EQ(watch.Inserted(), std::vector<RemovableVolume>{kCam1});
    EXPECT_TRUE(watch.LookNow(10s).empty());
    EXPECT_TRUE(watch.Inserted().empty());
}

class NoLinks : public LinkOpener {
  public:
    bool Open(std::u16string_view /*address*/) override { return false; }
};

class HangingCardTest : public ::testing::Test, public CardWindowServices {
  protected:
    void TearDown() override {
        // A thread left stuck by a test ends once its mount answers.
        gate->Open();
    }
    std::shared_ptr<GatedVolumes> gate = std::make_shared<GatedVolumes>();
    NoLinks links;
    ScriptedDialogRunner runner;
};

TEST_F(HangingCardTest, TheWindowNeverWaitsOnACardThatDoesNotAnswer) {
    gate->List({{card.path(), u"/media/ann/CAM1", u"CAM1"}});
    gate->Close();
    CardWatch hanging(gate);
    hanging.Start(20ms);
    ASSERT_TRUE(gate->AwaitEntered(1));
    // Were the window to wait on the listing, the watchdog's opening of the gate would end it.
    std::thread watchdog([this] { gate->OpenAfter(3s); });
    const auto before = std::chrono::steady_clock::now();
    MainWindowModel window(MainWindowServices{app, store, messages, links, runner, profiles,
                                              folders, files, clock, configuration, hanging});
    EXPECT_FALSE(window.Poll());
    EXPECT_FALSE(window.Poll());
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    // Apply's check waits its bounded time, then takes the last look.
    EXPECT_TRUE(hanging.LookNow(50ms).empty());
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"No memory card found"});
    gate->Open();  // the mount answers
    watchdog.join();
    bool shown = false;
    for (int poll = 0; poll < 500 && !shown; ++poll) {
        shown = window.Poll();
        if (!shown) std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(window.control(kCardList).items,
              std::vector<std::u16string>{u"/media/ann/CAM1\nmenu.dat (Quorvel KL)"});
}

TEST_F(HangingCardTest, TheWatchGoesWithoutWaitingForALookStuckInADeadMount) {
    gate->Close();
    const auto before = std::chrono::steady_clock::now();
    {
        CardWatch hanging(gate);
        hanging.Start();
        ASSERT_TRUE(gate->AwaitEntered(1));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - before, kCardWatchStopWait + 5s);
    // The thread left behind ends when the mount answers, and lets go of the listing.
    gate->Open();
    EXPECT_TRUE(gate->AwaitReturned(1));
    for (int wait = 0; wait < 500 && gate.use_count() > 1; ++wait) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(gate.use_count(), 1);
}

}  // namespace
}  // namespace quorvel
