#pragma once
// Auto mode takes the six connection texts from the carrier database for the file only: the
// editor's own fields keep what was typed.

#include <optional>

#include "mms/mms_settings.hpp"

namespace quorvel {

// The settings as the file stores them: in Auto mode with the preset of the chosen country and
// operator in url, apn, gateway, port, account and password; in Manual mode unchanged.
// Nothing when Auto mode names a country or operator the database does not have.
std::optional<MmsSettings> ApplyMmsPreset(const MmsSettings& settings);

}  // namespace quorvel
