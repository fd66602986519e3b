/*
 * Builds the country names for the MMS or SMTP editors and turns an SMTP list position back into a
 * country slot.
 */
#include "messaging/country_list.hpp"

#include "common/options.hpp"

namespace quorvel {

std::vector<std::u16string_view> CountryNames(Language language, CountryListKind kind) {
    std::vector<std::u16string_view> names = OptionTexts(OptionTable::Countries, language);
    // Slot and index are equal in the full list, so the slot serves as the offset; later countries
    // move up by one.
    if (kind == CountryListKind::Smtp) names.erase(names.begin() + kCaymanIslandsSlot);
    return names;
}

int SmtpPositionToSlot(int position) {
    if (position < 0 || position >= kSmtpCountryCount) return -1;
    return position < kCaymanIslandsSlot ? position : position + 1;
}

}  // namespace quorvel
