#include "app/card_watch.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace quorvel {

// What the watch and its thread share. The thread holds it too, so that a look that ends
// after the watch has gone still has where to put its result.
struct CardWatch::Shared {
    explicit Shared(std::shared_ptr<const RemovableVolumes> listing)
        : volumes(std::move(listing)) {}

    const std::shared_ptr<const RemovableVolumes> volumes;
    std::mutex mutex;
    std::condition_variable changed;  // a look ended or is asked for, or the watch goes
    std::vector<CardContents> cards;  // at the last look
    std::vector<RemovableVolume> seen;
    std::uint64_t looksStarted = 0;
    std::uint64_t looksEnded = 0;
    bool watching = false;  // the thread runs
    bool lookWanted = false;
    bool stopping = false;
    bool threadEnded = false;
};

namespace {

// The last card seen at each place.
void Remember(std::vector<RemovableVolume>& seen, const RemovableVolume& card) {
    const auto same = std::find_if(seen.begin(), seen.end(),
                                   [&](const RemovableVolume& s) { return s.root == card.root; });
    if (same == seen.end()) {
        seen.push_back(card);
    } else {
        *same = card;
    }
}

std::vector<RemovableVolume> VolumesOf(const std::vector<CardContents>& cards) {
    std::vector<RemovableVolume> volumes;
    for (const CardContents& card : cards) volumes.push_back(card.volume);
    return volumes;
}

}  // namespace

CardWatch::CardWatch(std::shared_ptr<const RemovableVolumes> volumes)
    : shared_(std::make_shared<Shared>(std::move(volumes))) {}

CardWatch::~CardWatch() {
    if (!thread_.joinable()) return;
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->changed.notify_all();
    const bool ended = shared_->changed.wait_for(lock, kCardWatchStopWait,
                                                 [this] { return shared_->threadEnded; });
    lock.unlock();
    if (ended) {
        thread_.join();
    } else {
        thread_.detach();  // stuck in a mount that does not answer; it ends when that does
    }
}

// Listing and reading the cards may hang; the lock is held only around the bookkeeping.
void CardWatch::Look(Shared& shared) {
    {
        const std::lock_guard lock(shared.mutex);
        ++shared.looksStarted;
        shared.lookWanted = false;
    }
    std::vector<CardContents> cards = InspectCards(*shared.volumes);
    const std::lock_guard lock(shared.mutex);
    for (const CardContents& card : cards) Remember(shared.seen, card.volume);
    shared.cards = std::move(cards);
    ++shared.looksEnded;
    shared.changed.notify_all();
}

void CardWatch::Watch(std::shared_ptr<Shared> shared, std::chrono::milliseconds interval) {
    std::unique_lock lock(shared->mutex);
    while (!shared->stopping) {
        lock.unlock();
        Look(*shared);
        lock.lock();
        shared->changed.wait_for(lock, interval,
                                 [&] { return shared->stopping || shared->lookWanted; });
    }
    shared->threadEnded = true;
    shared->changed.notify_all();
}

void CardWatch::Start(std::chrono::milliseconds interval) {
    if (thread_.joinable()) return;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->watching = true;
    }
    thread_ = std::thread(Watch, shared_, interval);
}

void CardWatch::LookOnce() {
    Look(*shared_);
}

bool CardWatch::AwaitFirstLook(std::chrono::milliseconds longest) const {
    std::unique_lock lock(shared_->mutex);
    return shared_->changed.wait_for(lock, longest, [this] { return shared_->looksEnded > 0; });
}

std::vector<CardContents> CardWatch::Contents() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->cards;
}

std::vector<RemovableVolume> CardWatch::Inserted() const {
    const std::lock_guard lock(shared_->mutex);
    return VolumesOf(shared_->cards);
}

std::vector<RemovableVolume> CardWatch::SeenThisRun() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->seen;
}

// A look that started before the question may have listed the card just before it was
// pulled: the answer waits for one that starts after it.
std::vector<RemovableVolume> CardWatch::LookNow(std::chrono::milliseconds longest) const {
    std::unique_lock lock(shared_->mutex);
    if (shared_->watching) {
        const std::uint64_t fresh = shared_->looksStarted + 1;
        shared_->lookWanted = true;
        shared_->changed.notify_all();
        shared_->changed.wait_for(lock, longest, [&] { return shared_->looksEnded >= fresh; });
    }
    return VolumesOf(shared_->cards);
}

const CardWatch& NoCardWatch() {
    static const CardWatch none(std::make_shared<NoRemovableVolumes>());
    return none;
}

}  // namespace quorvel
