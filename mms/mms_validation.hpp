#pragma once
// The checks of a generation, in their fixed order: the first failing one names its message
// and nothing is written.

#include <optional>

#include "common/messages.hpp"
#include "common/outcome.hpp"
#include "mms/mms_settings.hpp"

namespace quorvel {

// The message of the first check the settings fail, looked up in the SMS-only chain when the
// MMS Send entry sends SMS only on this model, else in the ordinary chain with the
// Manual-mode connection checks. Nothing when every check passes.
std::optional<Message> FirstFailedMmsCheck(const MmsSettings& settings, MmsVariant variant,
                                           int model);

// After the preset step: a remote-control hour needs a phone1 of at least 5 characters.
Outcome<Done, Message> CheckMmsRemoteControl(const MmsSettings& settings);

}  // namespace quorvel
