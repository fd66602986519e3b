// Preferences read from the user's key, then the machine's, and written to the user's only:
// start-up, a model change and the next main window over two in-memory stores.
#include "app/user_first_preferences.hpp"

#include <gtest/gtest.h>

#include "app/startup.hpp"
#include "app/stored_preferences.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FixedSystemLanguage;
using testing::MemoryPreferenceStore;

using Numbers = std::map<std::string, std::uint32_t, std::less<>>;
using Names = std::vector<std::string>;

// The machine-wide key of an earlier installation, which this user may read but not write.
MemoryPreferenceStore EarlierInstallation() {
    MemoryPreferenceStore machine;
    machine.keyExists = true;
    machine.canOpen = false;
    machine.canWrite = false;
    machine.numbers = {{"language", 3}, {"model", 5}, {"TvMode", 7}};
    machine.texts = {{"Company", std::u16string(kCompanyName)}};
    return machine;
}

TEST(UserFirstPreferences, FirstRunStoresTheDefaultsForTheUser) {
    MemoryPreferenceStore user;
    MemoryPreferenceStore machine;
    UserFirstPreferences store(user, machine);
    const AppState state = StartUp(store, FixedSystemLanguage(2052));
    EXPECT_EQ(state.language(), Language::Chinese);
    EXPECT_EQ(state.modelIndex(), 1);
    EXPECT_TRUE(user.keyExists);
    EXPECT_EQ(user.numbers, (Numbers{{"language", 1}, {"model", 1}, {"TvMode", 0}}));
    EXPECT_EQ(user.texts.at("Company"), kCompanyName);
    EXPECT_FALSE(machine.keyExists);
    EXPECT_TRUE(machine.writes.empty());
}

TEST(UserFirstPreferences, AnEarlierInstallationsValuesAreKeptAndChangesGoToTheUser) {
    MemoryPreferenceStore user;
    MemoryPreferenceStore machine = EarlierInstallation();
    UserFirstPreferences store(user, machine);

    const AppState state = StartUp(store, FixedSystemLanguage(1033));
    EXPECT_EQ(state.language(), Language::German);
    EXPECT_EQ(state.modelIndex(), 5);
    EXPECT_EQ(state.tvMode(), 7);
    EXPECT_TRUE(user.keyExists);
    EXPECT_TRUE(user.writes.empty());  // nothing was missing, so no default replaced a value

    StorePreference(store, kModelPreference, 9);
    EXPECT_EQ(ReadStoredModel(store), 9u);  // the next main window
    EXPECT_EQ(user.numbers, (Numbers{{"model", 9}}));
    EXPECT_EQ(machine.numbers.at("model"), 5u);
    EXPECT_TRUE(machine.writes.empty());
}

TEST(UserFirstPreferences, TheUsersValuesComeBeforeTheMachines) {
    MemoryPreferenceStore user;
    user.keyExists = true;
    user.numbers = {{"language", 2}, {"model", 4}};
    user.unreadable = {"TvMode"};  // present but unreadable: not taken from the machine
    user.configuration = {{"DownloadPage", u"https://user.example"}};
    MemoryPreferenceStore machine = EarlierInstallation();
    machine.configuration = {{"DownloadPage", u"https://machine.example"}, {"MmsAddend", u"0x20"}};
    UserFirstPreferences store(user, machine);

    const AppState state = StartUp(store, FixedSystemLanguage(1031));
    EXPECT_EQ(state.language(), Language::English);
    EXPECT_EQ(state.modelIndex(), 4);
    EXPECT_EQ(state.tvMode(), 0);
    EXPECT_EQ(user.writes, Names{});  // Company came from the machine
    EXPECT_EQ(store.ReadConfigurationValue("DownloadPage"), u"https://user.example");
    EXPECT_EQ(store.ReadConfigurationValue("MmsAddend"), u"0x20");
    EXPECT_EQ(store.ReadConfigurationValue("SmtpAddend"), std::nullopt);
}

TEST(UserFirstPreferences, AUserKeyThatCannotBeCreatedLeavesTheDefaults) {
    MemoryPreferenceStore user;
    user.canCreate = false;
    MemoryPreferenceStore machine = EarlierInstallation();
    UserFirstPreferences store(user, machine);
    const AppState state = StartUp(store, FixedSystemLanguage(1033));
    EXPECT_EQ(state.language(), Language::English);
    EXPECT_EQ(state.modelIndex(), 1);
    StorePreference(store, kModelPreference, 9);
    EXPECT_TRUE(user.writes.empty());
    EXPECT_TRUE(machine.writes.empty());
}

// A malformed configuration value is reported with where it may stand: both places.
TEST(UserFirstPreferences, NamesBothPlacesASettingIsReadFrom) {
    MemoryPreferenceStore user;
    MemoryPreferenceStore machine = EarlierInstallation();
    user.location = u"HKEY_CURRENT_USER\\Key";
    machine.location = u"HKEY_LOCAL_MACHINE\\Key";
    const UserFirstPreferences store(user, machine);
    EXPECT_EQ(store.Location(), u"HKEY_CURRENT_USER\\Key, or else HKEY_LOCAL_MACHINE\\Key");
}

}  // namespace
}  // namespace quorvel
