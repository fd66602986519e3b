// Start-up over an in-memory preference store: which values are read, which defaults are
// stored, and what the run starts with.
#include "app/startup.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "app/stored_preferences.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FixedSystemLanguage;
using testing::MemoryPreferenceStore;

using Names = std::vector<std::string>;

// A key as an earlier run left it.
void EarlierRun(MemoryPreferenceStore& store) {
    // Marks the key as present, so that start-up restores these values instead of treating the run
    // as a first one. The numbers differ from the defaults (model 1, TvMode 0), which lets a row
    // tell a restored value from a default.
    store.keyExists = true;
    store.numbers = {{"language", 3}, {"model", 5}, {"TvMode", 7}};
    store.texts = {{"Company", std::u16string(kCompanyName)}};
}

// One start-up: prepare fills a fresh store, systemLanguage is the Windows language identifier,
// and the remaining fields are what the run must end up with.
struct StartupCase {
    const char* name;
    std::uint16_t systemLanguage;
    std::function<void(MemoryPreferenceStore&)> prepare;
    Language language;
    // True only where Chinese (1) is stored but the system is not Chinese: the run then speaks
    // English and remembers the request.
    bool chineseRequested;
    int modelIndex;
    std::uint32_t tvMode;
    // Compared as a whole list, so an extra, missing or reordered write fails the row; an empty
    // list means the store is left untouched.
    Names writes;  // in order
};

// Where a row needs German from the system it uses 5127, since 1031 starts in English. Rows built
// on EarlierRun change one thing, and the untouched values show that one bad entry does not
// disturb the others.
const StartupCase kCases[] = {
    {"first run on a Chinese system",
     2052,
     [](MemoryPreferenceStore&) {},
     Language::Chinese,
     false,
     1,
     0,
     {"language", "model", "TvMode", "Company"}},
    {"first run with German (Germany)",
     1031,
     [](MemoryPreferenceStore&) {},
     Language::English,
     false,
     1,
     0,
     {"language", "model", "TvMode", "Company"}},
    {"first run with German (Liechtenstein)",
     5127,
     [](MemoryPreferenceStore&) {},
     Language::German,
     false,
     1,
     0,
     {"language", "model", "TvMode", "Company"}},
    {"earlier run restored, nothing written", 1033, EarlierRun, Language::German, false, 5, 7, {}},
    {"stored Chinese on an English system",
     1033,
     [](MemoryPreferenceStore& s) {
         EarlierRun(s);
         s.numbers["language"] = 1;
     },
     Language::English,
     true,
     5,
     7,
     {}},
    {"stored Chinese on a Chinese system",
     2052,
     [](MemoryPreferenceStore& s) {
         EarlierRun(s);
         s.numbers["language"] = 1;
     },
     Language::Chinese,
     false,
     5,
     7,
     {}},
    {"stored model 20 is taken as 1 and not rewritten",
     1033,
     [](MemoryPreferenceStore& s) {
         EarlierRun(s);
         // Only the run falls back to model 1; the empty write list means that 20 stays in the
         // store.
         s.numbers["model"] = 20;
     },
     Language::German,
     false,
     1,
     7,
     {}},
    {"only the low 16 bits count",
     1033,
     [](MemoryPreferenceStore& s) {
         EarlierRun(s);
         // The upper halves are dropped: 0x10004 becomes 4 (Finnish), 0x20011 becomes 0x11, which
         // is model 17, and 0x12345 becomes 0x2345.
         s.numbers = {{"language", 0x10004}, {"model", 0x20011}, {"TvMode", 0x12345}};
     },
     Language::Finnish,
     false,
     17,
     0x2345,
     {}},
    {"language outside 1..15 gives English",
     2052,
     [](MemoryPreferenceStore& s) {
         EarlierRun(s);
         // One past the upper bound. The system is Chinese here, so English shows that a bad
         // number does not fall back to the system language.
         s.numbers["language"] = 16;
     },
     Language::English,
     false,
     5,
     7,
     {}},
    {"key that can neither be opened nor created",
     5127,
     [](MemoryPreferenceStore& s) {
         EarlierRun(s);
         // The stored values are still there but out of reach, so model 1 and TvMode 0 are
         // expected instead of 5 and 7.
         s.canOpen = false;
         s.canCreate = false;
     },
     Language::German,
     false,
     1,
     0,
     {}},
    {"missing values in an existing key: language not repaired, the others stored",
     5127,
     [](MemoryPreferenceStore& s) { s.keyExists = true; },
     Language::German,
     false,
     1,
     0,
     {"model", "TvMode", "Company"}},
    {"unreadable values: defaults used, nothing written",
     2052,
     [](MemoryPreferenceStore& s) {
         EarlierRun(s);
         // Unreadable is not the same as missing: a missing model, TvMode or Company is stored as
         // a default, while an unreadable one is left as it stands.
         s.unreadable = {"language", "model", "TvMode", "Company"};
     },
     Language::Chinese,
     false,
     1,
     0,
     {}},
};

TEST(StartUp, ReadsRestoresAndStoresDefaultsOnlyWhereNeeded) {
    for (const StartupCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new store for each row, because the write list is compared in full and must not carry
        // over.
        MemoryPreferenceStore store;
        c.prepare(store);
        const AppState state = StartUp(store, FixedSystemLanguage(c.systemLanguage));
        EXPECT_EQ(state.chineseSystem(), c.systemLanguage == 2052);
        EXPECT_EQ(state.language(), c.language);
        EXPECT_EQ(state.chineseRequested(), c.chineseRequested);
        EXPECT_EQ(state.modelIndex(), c.modelIndex);
        EXPECT_EQ(state.tvMode(), c.tvMode);
        EXPECT_EQ(store.writes, c.writes);
    }
}

TEST(StartUp, FirstRunStoresTheDefaultValues) {
    MemoryPreferenceStore store;
    StartUp(store, FixedSystemLanguage(2052));
    EXPECT_TRUE(store.keyExists);
    EXPECT_EQ(store.numbers, (std::map<std::string, std::uint32_t, std::less<>>{
                                 {"language", 1}, {"model", 1}, {"TvMode", 0}}));
    EXPECT_EQ(store.texts.at("Company"), u"Quorvel Electronics Co., Ltd");
}

TEST(StartUp, StoredChineseOnAnEnglishSystemWritesLanguageByteOne) {
    MemoryPreferenceStore store;
    EarlierRun(store);
    store.numbers["language"] = 1;
    const AppState state = StartUp(store, FixedSystemLanguage(1033));
    EXPECT_FALSE(state.UsesChineseMessages());
    EXPECT_EQ(state.LanguageListPosition(), 0);
    // The request outlives the English interface: the file byte and the value to store both stay
    // 1, so the stored choice is not lost by a run on this system.
    EXPECT_EQ(state.FileLanguageByte(), 1);
    EXPECT_EQ(state.StoredLanguageValue(), 1u);
}

TEST(StartUp, WritesThatFailLeaveTheDefaultsInForce) {
    MemoryPreferenceStore store;
    // Only writing fails here; the key can still be created. The run must take its values from the
    // defaults themselves, not by reading back what it tried to store.
    store.canWrite = false;
    const AppState state = StartUp(store, FixedSystemLanguage(5127));
    EXPECT_EQ(state.language(), Language::German);
    EXPECT_EQ(state.modelIndex(), 1);
    EXPECT_TRUE(store.numbers.empty());
    EXPECT_TRUE(store.texts.empty());
}

}  // namespace
}  // namespace quorvel
