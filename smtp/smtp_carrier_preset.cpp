#include "smtp/smtp_carrier_preset.hpp"

#include "common/utf.hpp"
#include "messaging/carrier_database.hpp"

namespace quorvel {

bool ApplyCarrierPreset(SmtpSettings& settings) {
    if (settings.mode != MessagingMode::Auto) return true;
    const auto preset = LookupGprsPreset(settings.countrySlot, settings.operatorIndex);
    if (!preset) return false;
    // The preset texts are ASCII.
    settings.apn = FromUtf8(preset->apn);
    settings.gprsAccount = FromUtf8(preset->account);
    settings.gprsPassword = FromUtf8(preset->password);
    return true;
}

bool LacksUsablePreset(const SmtpSettings& settings) {
    if (settings.mode != MessagingMode::Auto) return false;
    const auto preset = LookupGprsPreset(settings.countrySlot, settings.operatorIndex);
    return preset && !IsUsablePreset(*preset);
}

}  // namespace quorvel
