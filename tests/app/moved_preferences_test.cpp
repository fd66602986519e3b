// Preferences that moved to a new key: the user's old values carried over once, the layers a
// value is read from, over four in-memory keys that keep their values whole as the registry
// does.
#include "app/moved_preferences.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/startup.hpp"
#include "app/stored_preferences.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FixedSystemLanguage;

// Checks what happens to stored preferences when they move to a new key: old values are copied
// once into a new key that holds none, and reads then go through the keys in a fixed order.
// MemoryKey plays one key and counts what is written to it or removed from it, and Keys groups the
// four a run works with. A test seeds the keys, builds MovedPreferences over them, reads through
// it or runs StartUp, and then compares the values and counters of each key. Building a second
// MovedPreferences over the same keys stands for the next run.
constexpr std::uint32_t kTextKind = 1;    // REG_SZ
constexpr std::uint32_t kBinaryKind = 3;  // REG_BINARY
constexpr std::uint32_t kNumberKind = 4;  // REG_DWORD

// Widens character by character, which is right for ASCII names only. The Cyrillic name among the
// old values is therefore written as a wide literal.
std::u16string Wide(std::string_view name) {
    return std::u16string(name.begin(), name.end());
}

// The bytes stand in the machine's own order, and ReadNumber copies them back the same way.
WholeValue Number(std::string_view name, std::uint32_t number) {
    std::vector<std::uint8_t> bytes(sizeof number);
    std::memcpy(bytes.data(), &number, sizeof number);
    return {Wide(name), kNumberKind, bytes};
}

// No terminating zero is stored: "0x0101" takes 12 bytes. Values are compared byte for byte, so
// each text has to be built this way.
WholeValue Text(std::string_view name, std::u16string_view text) {
    std::vector<std::uint8_t> bytes(text.size() * sizeof(char16_t));
    std::memcpy(bytes.data(), text.data(), bytes.size());
    return {Wide(name), kTextKind, bytes};
}

// One key of a registry-like store: every value kept whole, numbers and texts read from them.
class MemoryKey final : public CopyablePreferenceStore {
  public:
    explicit MemoryKey(std::u16string where) : location(std::move(where)) {}

    // A key that cannot be written does not open, even if it exists. The read methods ask only
    // whether it exists, so a read-only key can still be read.
    bool OpenKey() override { return exists && writable; }
    bool CreateKey() override {
        if (!writable) return false;
        exists = true;
        return true;
    }
    // A missing value and an unusable one are told apart: a text under "model", or a number that
    // is not four bytes long, is Unreadable, not absent.
    StoredNumber ReadNumber(std::string_view name) override {
        const WholeValue* value = Find(name);
        if (!value) return {};
        std::uint32_t number = 0;
        if (value->kind != kNumberKind || value->bytes.size() != sizeof number) {
            return {ValueState::Unreadable, 0};
        }
        std::memcpy(&number, value->bytes.data(), sizeof number);
        return {ValueState::Present, number};
    }
    bool WriteNumber(std::string_view name, std::uint32_t value) override {
        return PutValue(Number(name, value));
    }
    StoredText ReadText(std::string_view name) override {
        const WholeValue* value = Find(name);
        if (!value) return {};
        if (value->kind != kTextKind) return {ValueState::Unreadable, {}};
        // Whole characters only: an odd last byte would be dropped, 5 bytes giving 2 characters.
        std::u16string text(value->bytes.size() / sizeof(char16_t), u'\0');
        std::memcpy(text.data(), value->bytes.data(), text.size() * sizeof(char16_t));
        return {ValueState::Present, text};
    }
    bool WriteText(std::string_view name, std::u16string_view value) override {
        return PutValue(Text(name, value));
    }
    // Here a value of another kind counts as missing, whereas ReadText reports it as Unreadable.
    std::optional<std::u16string> ReadConfigurationValue(std::string_view name) const override {
        const WholeValue* value = Find(name);
        if (!value || value->kind != kTextKind) return std::nullopt;
        return std::u16string(reinterpret_cast<const char16_t*>(value->bytes.data()),
                              value->bytes.size() / sizeof(char16_t));
    }
    std::u16string Location() const override { return location; }

    std::vector<WholeValue> Values() const override {
        return exists ? values : std::vector<WholeValue>{};
    }
    // A refused write changes nothing: it neither creates the key nor counts. An accepted one
    // creates the key if need be and replaces a value in its place or appends it, so the order
    // stays as the tests compare it.
    bool PutValue(const WholeValue& value) override {
        if (!writable || putsLeft == 0) return false;
        // A limit of -1 is left alone, so it does not run down.
        if (putsLeft > 0) --putsLeft;
        exists = true;
        ++writes;
        const auto it = std::find_if(values.begin(), values.end(),
                                     [&](const WholeValue& v) { return v.name == value.name; });
        if (it != values.end()) {
            *it = value;
        } else {
            values.push_back(value);
        }
        return true;
    }
    // Counted even when no value has the name, so a counter of zero shows that no removal was even
    // tried.
    bool RemoveValue(std::u16string_view name) override {
        ++writes;
        return std::erase_if(values, [&](const WholeValue& v) { return v.name == name; }) > 0;
    }

    std::u16string location;
    bool exists = false;
    bool writable = true;
    int putsLeft = -1;  // values that can be written before writing fails; -1: no limit
    int writes = 0;     // values written or removed
    std::vector<WholeValue> values;

  private:
    // The pointer leads into the vector and is good only until the values change. A key that does
    // not exist finds nothing, whatever the vector holds.
    const WholeValue* Find(std::string_view name) const {
        if (!exists) return nullptr;
        const auto it = std::find_if(values.begin(), values.end(),
                                     [&](const WholeValue& v) { return v.name == Wide(name); });
        return it == values.end() ? nullptr : &*it;
    }
};

// The values are set directly, so the write counter stays at zero and later counts show only what
// the tested code did. The key comes back writable.
MemoryKey Seeded(std::u16string location, std::vector<WholeValue> values) {
    MemoryKey key(std::move(location));
    key.exists = true;
    key.values = std::move(values);
    return key;
}

// The four keys of the Windows program: the user's may be written, the others only read.
struct Keys {
    MemoryKey user{u"HKCU\\New"};
    MemoryKey oldUser{u"HKCU\\Old"};
    MemoryKey machine{u"HKLM\\New"};
    MemoryKey oldMachine{u"HKLM\\Old"};

    // The user's old key stays writable, so the tests have to prove by its counter that it was
    // left alone.
    Keys() {
        machine.writable = false;
        oldMachine.writable = false;
    }
};

// What an earlier version kept in the user's old key: the four preferences, a configuration
// value, the last profile and a value of a kind the program never reads.
const std::vector<WholeValue> kOldUserValues = {
    Number("language", 4),
    Number("model", 5),
    Number("TvMode", 7),
    Text("Company", u"Quorvel Electronics Co., Ltd"),
    Text("SmtpCheckAddend", u"0x0101"),
    Text("lastProfile", u"C:\\Users\\Анна\\Documents\\kb2.toml"),
    {u"Настройка", kBinaryKind, {1, 2, 3}},
};

// A run reads what kOldUserValues hold, whichever key it takes them from.
void ExpectTheOldUserValues(MovedPreferences& store) {
    // The stored values have to win over the system language passed here: language 4 is Finnish.
    const AppState state = StartUp(store, FixedSystemLanguage(1033));
    EXPECT_EQ(state.language(), Language::Finnish);
    EXPECT_EQ(state.modelIndex(), 5);
    EXPECT_EQ(state.tvMode(), 7u);
    EXPECT_EQ(store.ReadConfigurationValue("SmtpCheckAddend"), u"0x0101");
}

TEST(CarryOverOnce, CopiesEveryValueOnlyIntoANewKeyThatHoldsNone) {
    struct Row {
        const char* what;
        std::vector<WholeValue> old;
        bool newKeyExists;
        std::vector<WholeValue> before;
        CarryOver result;
        std::vector<WholeValue> after;
    };
    // One value is enough to put a new key in use: in the third row it keeps its model 9, and the
    // old language 4 is not merged in.
    const Row rows[] = {
        {"no new key", kOldUserValues, false, {}, CarryOver::Done, kOldUserValues},
        {"an empty new key", kOldUserValues, true, {}, CarryOver::Done, kOldUserValues},
        {"a new key in use",
         kOldUserValues,
         true,
         {Number("model", 9)},
         CarryOver::NotNeeded,
         {Number("model", 9)}},
        {"an old key holding nothing", {}, false, {}, CarryOver::NotNeeded, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MemoryKey old = Seeded(u"old", row.old);
        MemoryKey now(u"new");
        now.exists = row.newKeyExists;
        now.values = row.before;
        EXPECT_EQ(CarryOverOnce(old, now), row.result);
        // The order of the values is compared as well as their content.
        EXPECT_EQ(now.Values(), row.after);
        EXPECT_EQ(old.values, row.old);
        // Equal values alone would not reveal a value written again unchanged; the counter does.
        EXPECT_EQ(old.writes, 0);
    }
}

TEST(CarryOverOnce, AFailedCopyLeavesTheNewKeyEmptySoTheNextRunTriesAgain) {
    MemoryKey old = Seeded(u"old", kOldUserValues);
    MemoryKey now(u"new");
    // Three of the seven values go in and the fourth is refused.
    now.putsLeft = 3;
    EXPECT_EQ(CarryOverOnce(old, now), CarryOver::Failed);
    // The three values already copied have to be removed again. Left there, they would put the new
    // key in use, the next run would answer NotNeeded, and the other four would be lost.
    EXPECT_TRUE(now.Values().empty());

    now.putsLeft = -1;
    EXPECT_EQ(CarryOverOnce(old, now), CarryOver::Done);
    EXPECT_EQ(now.Values(), kOldUserValues);
}

TEST(MovedPreferences, AFreshStartStoresTheDefaultsInTheUsersNewKeyOnly) {
    Keys keys;
    MovedPreferences store(keys.user, keys.oldUser, keys.machine, keys.oldMachine);
    EXPECT_EQ(store.carryOver(), CarryOver::NotNeeded);
    // No key holds a language, so it comes from the system language given here, German, and is
    // stored as 3.
    const AppState state = StartUp(store, FixedSystemLanguage(5127));
    EXPECT_EQ(state.language(), Language::German);
    EXPECT_EQ(keys.user.Values(),
              (std::vector<WholeValue>{Number("language", 3), Number("model", 1),
                                       Number("TvMode", 0), Text("Company", kCompanyName)}));
    // The other three keys must not even be created.
    for (const MemoryKey* other : {&keys.oldUser, &keys.machine, &keys.oldMachine}) {
        EXPECT_FALSE(other->exists);
        EXPECT_EQ(other->writes, 0);
    }
}

// Two runs: the first carries the old values over, the second reads the new key alone.
TEST(MovedPreferences, TheOldValuesAreCarriedOverOnceAndLaterChangesToThemIgnored) {
    Keys keys;
    keys.oldUser = Seeded(u"HKCU\\Old", kOldUserValues);
    {
        MovedPreferences store(keys.user, keys.oldUser, keys.machine, keys.oldMachine);
        EXPECT_EQ(store.carryOver(), CarryOver::Done);
        ExpectTheOldUserValues(store);
        EXPECT_EQ(store.ReadText("lastProfile").value, u"C:\\Users\\Анна\\Documents\\kb2.toml");
        // Changed after the copy, so that the second run can show which key it reads.
        StorePreference(store, kModelPreference, 9);  // the main window
    }
    std::vector<WholeValue> carried = kOldUserValues;
    // Model is the second of the old values and is replaced in its place, so the expected order
    // stays the same.
    carried[1] = Number("model", 9);
    EXPECT_EQ(keys.user.Values(), carried);
    EXPECT_EQ(keys.oldUser.values, kOldUserValues);
    EXPECT_EQ(keys.oldUser.writes, 0);

    // An earlier version started again in between changes the old key.
    keys.oldUser.values = {Number("language", 6), Number("model", 11)};
    MovedPreferences again(keys.user, keys.oldUser, keys.machine, keys.oldMachine);
    EXPECT_EQ(again.carryOver(), CarryOver::NotNeeded);
    // The old key now says language 6 and model 11, but the run still gets Finnish, copied as 4,
    // and the model 9 stored later.
    const AppState state = StartUp(again, FixedSystemLanguage(1033));
    EXPECT_EQ(state.language(), Language::Finnish);
    EXPECT_EQ(state.modelIndex(), 9);
    EXPECT_EQ(keys.user.Values(), carried);
}

TEST(MovedPreferences, AValueIsReadFromTheFirstKeyThatHoldsIt) {
    Keys keys;
    // Two values are enough to put this key in use, so nothing is carried over and the user's old
    // key drops out of the reading order.
    keys.user = Seeded(u"HKCU\\New", {Number("model", 9), Text("DownloadPage", u"user")});
    keys.machine =
        Seeded(u"HKLM\\New", {Number("model", 5), Number("TvMode", 2),
                              Text("DownloadPage", u"machine"), Text("MmsCheckAddend", u"0x2222")});
    keys.oldMachine =
        Seeded(u"HKLM\\Old", {Number("model", 3), Number("TvMode", 1), Number("language", 6),
                              Text("MmsCheckAddend", u"0x1111"), Text("SmtpCheckAddend", u"0x3333"),
                              Text("DownloadPage", u"old machine")});
    // Seeded returns writable keys, which replaced the read-only ones that Keys had set up.
    keys.machine.writable = keys.oldMachine.writable = false;
    keys.oldUser =
        Seeded(u"HKCU\\Old", {Number("language", 2), Text("DefaultWirelessPassword", u"1234")});
    MovedPreferences store(keys.user, keys.oldUser, keys.machine, keys.oldMachine);
    EXPECT_EQ(store.carryOver(), CarryOver::NotNeeded);  // the user's new key is in use

    // Model is held by three of the keys read, as 9, 5 and 3, and the user's comes first. TvMode
    // is first found in the machine's new key, language only in its old one.
    EXPECT_EQ(store.ReadNumber("model").value, 9u);
    EXPECT_EQ(store.ReadNumber("TvMode").value, 2u);
    EXPECT_EQ(store.ReadNumber("language").value, 6u);  // not the user's old key's 2
    EXPECT_EQ(store.ReadConfigurationValue("DownloadPage"), u"user");
    EXPECT_EQ(store.ReadConfigurationValue("MmsCheckAddend"), u"0x2222");
    EXPECT_EQ(store.ReadConfigurationValue("SmtpCheckAddend"), u"0x3333");
    // Only the user's old key holds this value, so finding nothing shows that the key is not read.
    EXPECT_EQ(store.ReadConfigurationValue("DefaultWirelessPassword"), std::nullopt);

    StorePreference(store, kModelPreference, 10);
    EXPECT_EQ(keys.user.ReadNumber("model").value, 10u);
    // Counters do not go below zero, so a sum of zero means that none of the three was written.
    EXPECT_EQ(keys.machine.writes + keys.oldMachine.writes + keys.oldUser.writes, 0);
    // Lists the keys in the order they are read, without the user's old key.
    EXPECT_EQ(store.Location(), u"HKCU\\New, or else HKLM\\New, or else HKLM\\Old");
}

// A value the user's new key cannot take: the run starts with the old values all the same,
// writes none of them, and the next run tries again.
TEST(MovedPreferences, WhenTheCarryOverFailsTheOldKeyIsReadForTheRun) {
    Keys keys;
    keys.oldUser = Seeded(u"HKCU\\Old", kOldUserValues);
    // The third value is refused, so the copy fails part of the way through.
    keys.user.putsLeft = 2;
    {
        MovedPreferences store(keys.user, keys.oldUser, keys.machine, keys.oldMachine);
        EXPECT_EQ(store.carryOver(), CarryOver::Failed);
        ExpectTheOldUserValues(store);
        // For this run the user's old key comes second, ahead of both machine keys, so the user's
        // own values still win over the machine's.
        EXPECT_EQ(store.Location(),
                  u"HKCU\\New, or else HKCU\\Old, or else HKLM\\New, or else HKLM\\Old");
    }
    // Holding nothing, the new key still counts as unused, which is what lets the next run copy
    // again.
    EXPECT_TRUE(keys.user.Values().empty());
    EXPECT_EQ(keys.oldUser.writes, 0);

    // The key takes values again, and the second object plays the next run, which copies all
    // seven.
    keys.user.putsLeft = -1;
    const MovedPreferences again(keys.user, keys.oldUser, keys.machine, keys.oldMachine);
    EXPECT_EQ(again.carryOver(), CarryOver::Done);
    EXPECT_EQ(keys.user.Values(), kOldUserValues);
}

}  // namespace
}  // namespace quorvel
