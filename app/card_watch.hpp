#pragma once
// The cards, looked for on a thread of their own: each look lists the mounted volumes and
// reads what each card holds. A card reader that does not answer, or a stuck network mount
// under /media, then holds up that thread alone; the windows only take the newest look's
// result (CardPresence) and never wait on a card, beyond the bounded wait of a check before
// writing.

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/card_contents.hpp"
#include "common/services/card_presence.hpp"
#include "common/services/removable_volumes.hpp"

namespace quorvel {

// How often the watch looks for cards inserted or removed.
inline constexpr std::chrono::milliseconds kCardLookInterval{2000};
// How long the watch, when it goes, waits for a look to end; a look stuck in a dead mount is
// then left to end on its own.
inline constexpr std::chrono::milliseconds kCardWatchStopWait{500};

class CardWatch final : public CardPresence {
  public:
    // The listing is shared with the looking thread: a look stuck in a dead mount keeps it
    // alive after the watch has gone.
    explicit CardWatch(std::shared_ptr<const RemovableVolumes> volumes);
    ~CardWatch() override;
    CardWatch(const CardWatch&) = delete;
    CardWatch& operator=(const CardWatch&) = delete;

    // Looks at once and then every interval on a thread of its own, until the watch goes.
    void Start(std::chrono::milliseconds interval = kCardLookInterval);
    // One look on the caller's thread, for a watch that was not started (the tests, the
    // tools that draw the windows).
    void LookOnce();
    // Waits at most `longest` for the first look to end; true when it has.
    bool AwaitFirstLook(std::chrono::milliseconds longest) const;

    // What the cards held at the last look.
    std::vector<CardContents> Contents() const;

    std::vector<RemovableVolume> Inserted() const override;
    std::vector<RemovableVolume> SeenThisRun() const override;
    // A watch that was not started has no fresh look to give: the last look's cards.
    std::vector<RemovableVolume> LookNow(std::chrono::milliseconds longest) const override;

  private:
    struct Shared;
    static void Look(Shared& shared);
    static void Watch(std::shared_ptr<Shared> shared, std::chrono::milliseconds interval);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

// A watch that never looks: no card, for windows opened without cards.
const CardWatch& NoCardWatch();

}  // namespace quorvel
