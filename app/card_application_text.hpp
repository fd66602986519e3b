#pragma once
// The message of Apply profile to card in the interface language.

#include "common/messages.hpp"
#include "profile/card_application.hpp"

namespace quorvel {

// The message and the text under it. When written: the files, one path a line, then the
// clock menu.dat carries and how the next card gets the profile; when not: what was not
// written and why, then how to try again. language is 1..15.
ExplainedMessage CardApplicationText(const CardApplication& applied, Language language);

}  // namespace quorvel
