#pragma once
// Preferences that moved to a new key (on Windows from ...\App Paths\Quorvel.exe, where
// Windows looks up programs, to Software\Quorvel Setup developers\Quorvel Setup). The user's
// old values are carried over into the new key once, the first time the new key holds
// nothing; later runs read the new key alone and leave the old one as it is. The machine's
// old key stays a place to read from, below the machine's new one, for the values an
// administrator or an earlier installation put there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/user_first_preferences.hpp"
#include "common/services/preference_store.hpp"

namespace quorvel {

// One stored value as the store keeps it, whatever its kind, so that a copy keeps also the
// values this program does not read itself.
struct WholeValue {
    std::u16string name;
    std::uint32_t kind = 0;  // the store's own (on Windows the registry type)
    std::vector<std::uint8_t> bytes;
    bool operator==(const WholeValue&) const = default;
};

// A preference store whose values can also be listed and written whole.
class CopyablePreferenceStore : public PreferenceStore {
  public:
    // Every named value; nothing when the key does not exist or cannot be read.
    virtual std::vector<WholeValue> Values() const = 0;
    // Creates the key when needed.
    virtual bool PutValue(const WholeValue& value) = 0;
    virtual bool RemoveValue(std::u16string_view name) = 0;
};

enum class CarryOver {
    NotNeeded,  // the new key holds values already, or the old one holds none
    Done,       // every old value is in the new key now
    Failed,     // a value could not be written; the ones written are taken back
};

// The old key's values into the new key, while the new key holds none. A failure leaves the
// new key empty again, so that the next run tries again.
CarryOver CarryOverOnce(const CopyablePreferenceStore& from, CopyablePreferenceStore& to);

class MovedPreferences final : public PreferenceStore {
  public:
    // Carries the user's values over at once. Reads go to the user's key, then the machine's
    // new key, then the machine's old one; when the carry-over failed, the user's old key is
    // read after the user's new one for this run. Every write goes to the user's new key;
    // the other three are only read.
    MovedPreferences(CopyablePreferenceStore& user, CopyablePreferenceStore& oldUser,
                     PreferenceStore& machine, PreferenceStore& oldMachine);

    CarryOver carryOver() const { return carryOver_; }

    bool OpenKey() override { return top_.OpenKey(); }
    bool CreateKey() override { return top_.CreateKey(); }
    StoredNumber ReadNumber(std::string_view name) override { return top_.ReadNumber(name); }
    bool WriteNumber(std::string_view name, std::uint32_t value) override {
        return top_.WriteNumber(name, value);
    }
    StoredText ReadText(std::string_view name) override { return top_.ReadText(name); }
    bool WriteText(std::string_view name, std::u16string_view value) override {
        return top_.WriteText(name, value);
    }
    std::optional<std::u16string> ReadConfigurationValue(std::string_view name) const override {
        return top_.ReadConfigurationValue(name);
    }
    // Every place a value is read from, in that order.
    std::u16string Location() const override { return top_.Location(); }

  private:
    CarryOver carryOver_;
    UserFirstPreferences machines_;
    UserFirstPreferences oldUserOverMachines_;
    UserFirstPreferences top_;
};

}  // namespace quorvel
