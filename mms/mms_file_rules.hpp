#pragma once
// The rules of the MMS editors that a setup.dat read back must keep: values the editor never
// lets a user make mark a file of another program, whatever its records.

#include <optional>
#include <string>

#include "common/messages.hpp"
#include "mms/mms_settings.hpp"

namespace quorvel {

// The field whose value a check of Generate refuses with this message, named as a settings
// file names it ("phone3").
std::string MmsRefusedField(Message refusal, const MmsSettings& settings, MmsVariant variant,
                            int model);

// phone2 or phone3 set without the recipient that unlocks it: phone2 needs phone1 or the
// e-mail address with 5 or more characters, phone3 needs phone2 with 5 or more. Typing a
// shorter unlocking text empties them.
std::optional<ValueRuleBreak> LockedMmsRecipient(const MmsSettings& settings);

// The first rule the settings break, for the model's editor: the ranges, lists and lengths of
// the fields, phone1's digit limit, the unlocking of phone2 and phone3, and the checks of
// Generate. Nothing when the editor can make these settings and write them.
std::optional<ValueRuleBreak> MmsRuleBreak(const MmsSettings& settings, int model);

}  // namespace quorvel
