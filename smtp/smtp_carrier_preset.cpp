/*
 * Fills in the GPRS access texts for Auto mode from the selected country and operator. An unknown
 * carrier is an error from ApplyCarrierPreset but merely false from LacksUsablePreset, so false
 * does not prove that a preset exists.
 */
#include "smtp/smtp_carrier_preset.hpp"

#include "common/utf.hpp"
#include "messaging/carrier_database.hpp"

namespace quorvel {

Reading<SmtpSettings> ApplyCarrierPreset(const SmtpSettings& settings) {
    if (settings.mode != MessagingMode::Auto) return settings;
    const auto preset = LookupGprsPreset(settings.countrySlot, settings.operatorIndex);
    if (!preset) {
        return NoSuchCarrier(settings.countrySlot, settings.operatorIndex);
    }
    // Works on a copy, so the caller keeps the texts it had. An empty preset APN is not refused
    // here.
    SmtpSettings forFile = settings;
    // The preset texts are ASCII.
    forFile.apn = FromUtf8(preset->apn);
    forFile.gprsAccount = FromUtf8(preset->account);
    forFile.gprsPassword = FromUtf8(preset->password);
    return forFile;
}

bool LacksUsablePreset(const SmtpSettings& settings) {
    if (settings.mode != MessagingMode::Auto) return false;
    const auto preset = LookupGprsPreset(settings.countrySlot, settings.operatorIndex);
    return preset && !IsUsablePreset(*preset);
}

}  // namespace quorvel
