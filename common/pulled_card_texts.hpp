#pragma once
// The message of a folder on a card that was pulled out, in the 15 interface languages:
// "The card TRAILCAM is no longer inserted." with what to do below it.

#include <string>
#include <string_view>

#include "common/language.hpp"

namespace quorvel {

// cardName: the card's label, else its place.
std::u16string PulledCardMessage(std::u16string_view cardName, Language language);
// "Insert the card again, or choose another folder."
std::u16string_view PulledCardAdvice(Language language);

}  // namespace quorvel
