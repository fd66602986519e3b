/*
 * Fills the list so that an hour's position equals its number, and puts the translated off label
 * after the last hour.
 */
#include "messaging/sms_remote_hours.hpp"

#include "common/labels.hpp"

namespace quorvel {

std::vector<std::u16string> SmsRemoteHourTexts(Language language) {
    std::vector<std::u16string> texts;
    for (int hour = 0; hour < kSmsRemoteHourCount; ++hour) {
        const std::string digits = std::to_string(hour);
        texts.emplace_back(digits.begin(), digits.end());
    }
    texts.emplace_back(LabelText(Label::Off, language));
    return texts;
}

}  // namespace quorvel
