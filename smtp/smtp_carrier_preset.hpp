#pragma once
// Auto mode: the GPRS access values come from the carrier database.

#include "common/reading.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

// The settings as the file stores them: in Auto mode apn, gprsAccount and gprsPassword are
// the preset of the selected country and operator; in Manual mode the settings as they
// are. NoSuchCarrier when Auto mode names a country or operator the database does not have.
Reading<SmtpSettings> ApplyCarrierPreset(const SmtpSettings& settings);

// True in Auto mode when the chosen operator's preset has no APN: the camera could not connect,
// so the user has to type the values in Manual mode. False in Manual mode and for a country or
// operator the database does not have.
bool LacksUsablePreset(const SmtpSettings& settings);

}  // namespace quorvel
