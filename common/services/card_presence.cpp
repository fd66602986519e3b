/*
 * Shares one stateless NoCards, built on first use, by reference.
 */
#include "common/services/card_presence.hpp"

namespace quorvel {

const CardPresence& NoCardsListed() {
    static const NoCards none;
    return none;
}

}  // namespace quorvel
