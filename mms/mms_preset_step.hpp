#pragma once
// Auto mode takes the six connection texts from the carrier database for the file only: the
// editor's own fields keep what was typed.

#include "common/reading.hpp"
#include "mms/mms_settings.hpp"

namespace quorvel {

// The settings as the file stores them: in Auto mode with the preset of the chosen country and
// operator in url, apn, gateway, port, account and password; in Manual mode unchanged.
// NoSuchCarrier when Auto mode names a country or operator the database does not have.
Reading<MmsSettings> ApplyMmsPreset(const MmsSettings& settings);

// True in Auto mode when the chosen operator's preset lacks the MMS centre or the APN: the
// file would not connect, so the user has to type the values in Manual mode. False in Manual
// mode and for a country or operator the database does not have.
bool LacksUsablePreset(const MmsSettings& settings);

}  // namespace quorvel
