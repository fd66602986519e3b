/*
 * Builds the chain of places a preference is read from. The copy has to run first, since its
 * result decides whether the old user key joins the chain.
 */
#include "app/moved_preferences.hpp"

namespace quorvel {

CarryOver CarryOverOnce(const CopyablePreferenceStore& from, CopyablePreferenceStore& to) {
    if (!to.Values().empty()) return CarryOver::NotNeeded;
    const std::vector<WholeValue> values = from.Values();
    if (values.empty()) return CarryOver::NotNeeded;
    for (auto value = values.begin(); value != values.end(); ++value) {
        if (to.PutValue(*value)) continue;
        // Stops short of the failed value: if C fails after A and B, only A and B are removed.
        for (auto put = values.begin(); put != value; ++put) to.RemoveValue(put->name);
        return CarryOver::Failed;
    }
    return CarryOver::Done;
}

// Members are initialised in declaration order: carryOver_ and both chains come before top_, which
// depends on them.
MovedPreferences::MovedPreferences(CopyablePreferenceStore& user, CopyablePreferenceStore& oldUser,
                                   PreferenceStore& machine, PreferenceStore& oldMachine)
    : carryOver_(CarryOverOnce(oldUser, user)),
      machines_(machine, oldMachine),
      oldUserOverMachines_(oldUser, machines_),
      top_(user, carryOver_ == CarryOver::Failed
                     ? static_cast<PreferenceStore&>(oldUserOverMachines_)
                     : machines_) {}

}  // namespace quorvel
