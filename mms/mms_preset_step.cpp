/*
 * Swaps the carrier's preset into a copy of the settings before records are built, and tells
 * whether that preset is complete enough to use. Both functions look the carrier up by country
 * slot and operator index, and neither does so in Manual mode.
 */
#include "mms/mms_preset_step.hpp"

#include "messaging/carrier_database.hpp"

namespace quorvel {

namespace {

// Preset texts are plain ASCII.
std::u16string Widen(std::string_view ascii) {
    // Copies character by character without decoding, which is right only for ASCII.
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

Reading<MmsSettings> ApplyMmsPreset(const MmsSettings& settings) {
    if (settings.mode == MessagingMode::Manual) return settings;
    const auto preset = LookupMmsPreset(settings.countrySlot, settings.operatorIndex);
    if (!preset) {
        return NoSuchCarrier(settings.countrySlot, settings.operatorIndex);
    }
    MmsSettings forFile = settings;
    forFile.url = Widen(preset->url);
    forFile.apn = Widen(preset->apn);
    forFile.gateway = Widen(preset->gateway);
    forFile.port = Widen(preset->port);
    forFile.account = Widen(preset->account);
    forFile.password = Widen(preset->password);
    return forFile;
}

bool LacksUsablePreset(const MmsSettings& settings) {
    if (settings.mode == MessagingMode::Manual) return false;
    const auto preset = LookupMmsPreset(settings.countrySlot, settings.operatorIndex);
    // An unknown carrier gives false here; ApplyMmsPreset is what reports it.
    return preset && !IsUsablePreset(*preset);
}

}  // namespace quorvel
