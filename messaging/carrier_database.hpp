#pragma once
// The carrier database of the messaging editors: operator lists per country and the presets
// that Auto mode uses. The MMS editors address a country by its slot, the SMTP editors by
// their list position (see country_list.hpp).

#include <optional>
#include <string>
#include <vector>

#include "common/reading.hpp"
#include "messaging/carrier_presets.hpp"

namespace quorvel {

// Operators of a country slot 0..42; 0 for any other slot.
int MmsOperatorCount(int slot);

// The operator names of a slot in list order. With chineseInterface the two operators of China
// read "中国移动" and "中国联通"; every other name is the same in all languages.
std::vector<std::u16string> MmsOperatorNames(int slot, bool chineseInterface);

// Operators at an SMTP list position 0..41; 0 for any other position.
int GprsOperatorCount(int smtpPosition);

// The GPRS operator names at an SMTP list position in list order, with the Chinese names of
// China's operators when chineseNames is set (the SMTP editors ask for them only on opening).
std::vector<std::u16string> GprsOperatorNames(int smtpPosition, bool chineseNames);

// The preset of an operator; nullopt when the slot or position or the operator index is out of
// range.
std::optional<MmsPreset> LookupMmsPreset(int slot, int operatorIndex);
std::optional<GprsPreset> LookupGprsPreset(int smtpPosition, int operatorIndex);

// Why a preset step takes nothing: the settings name a carrier the database does not have.
ReadFailure NoSuchCarrier(int countrySlot, int operatorIndex);

}  // namespace quorvel
