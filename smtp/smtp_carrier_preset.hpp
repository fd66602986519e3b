#pragma once
// Auto mode: the GPRS access values come from the carrier database.

#include "smtp/smtp_settings.hpp"

namespace quorvel {

// In Auto mode replaces apn, gprsAccount and gprsPassword with the preset of the selected
// country and operator; in Manual mode changes nothing. False when Auto mode names a
// country or operator the database does not have (the settings are then left unchanged).
bool ApplyCarrierPreset(SmtpSettings& settings);

// True in Auto mode when the chosen operator's preset has no APN: the camera could not connect,
// so the user has to type the values in Manual mode. False in Manual mode and for a country or
// operator the database does not have.
bool LacksUsablePreset(const SmtpSettings& settings);

}  // namespace quorvel
