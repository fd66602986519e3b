#pragma once
// Preferences kept per user, over a machine-wide place that is only read (on Windows:
// HKEY_CURRENT_USER over HKEY_LOCAL_MACHINE, which a user without administrator rights cannot
// write). Values are read from the user's key first and then from the machine's; every write
// goes to the user's key, the machine's is never changed. app/moved_preferences stacks these
// pairs: the machine's new key over its old one, under the user's key.

#include "common/services/preference_store.hpp"

namespace quorvel {

class UserFirstPreferences final : public PreferenceStore {
  public:
    // The machine store is only read: its values are asked for directly, since a user
    // without administrator rights cannot open it with the rights to write.
    UserFirstPreferences(PreferenceStore& user, PreferenceStore& machine)
        : user_(user), machine_(machine) {}

    // The user's key; when only the machine's exists (an earlier installation), the user's
    // is created so that the stored values are read from the machine's, not replaced.
    bool OpenKey() override;
    bool CreateKey() override;
    StoredNumber ReadNumber(std::string_view name) override;
    bool WriteNumber(std::string_view name, std::uint32_t value) override;
    StoredText ReadText(std::string_view name) override;
    bool WriteText(std::string_view name, std::u16string_view value) override;
    std::optional<std::u16string> ReadConfigurationValue(std::string_view name) const override;
    // Both places a setting is read from, the user's first.
    std::u16string Location() const override;

  private:
    bool MachineHoldsPreferences();

    PreferenceStore& user_;
    PreferenceStore& machine_;
};

}  // namespace quorvel
