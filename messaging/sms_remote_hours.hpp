#pragma once
// The SMS remote-control list of both messaging editors: the hours "0".."24", then "Off".

#include <string>
#include <vector>

#include "common/language.hpp"

namespace quorvel {

inline constexpr int kSmsRemoteHourCount = 25;                 // positions 0..24 are hours
inline constexpr int kSmsRemoteHourOff = kSmsRemoteHourCount;  // the position of "Off"

std::vector<std::u16string> SmsRemoteHourTexts(Language language);

}  // namespace quorvel
