#pragma once
// What the windows know about the cards: what the last look at the mounted volumes found and
// every card seen during the run. A window never looks itself, so asking never waits on a
// card reader that does not answer; a check before writing may ask for a fresh look, waiting
// a bounded time for it.

#include <chrono>
#include <vector>

#include "common/services/removable_volumes.hpp"

namespace quorvel {

class CardPresence {
  public:
    virtual ~CardPresence() = default;
    // The cards mounted at the last look, in the system's order.
    virtual std::vector<RemovableVolume> Inserted() const = 0;
    // Every card seen mounted during this run, the last one seen at each place.
    virtual std::vector<RemovableVolume> SeenThisRun() const = 0;
    // The cards mounted at a look that starts now; when that look does not end within
    // `longest` (a mount that hangs), those of the last look.
    virtual std::vector<RemovableVolume> LookNow(std::chrono::milliseconds longest) const = 0;
};

// Where no card is ever listed (the command line, the tests that need none).
class NoCards final : public CardPresence {
  public:
    std::vector<RemovableVolume> Inserted() const override { return {}; }
    std::vector<RemovableVolume> SeenThisRun() const override { return {}; }
    std::vector<RemovableVolume> LookNow(std::chrono::milliseconds) const override { return {}; }
};

const CardPresence& NoCardsListed();

}  // namespace quorvel
