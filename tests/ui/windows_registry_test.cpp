// The desktop program's preferences on Windows, against the real registry: the program's key
// (Software\Quorvel Setup developers\Quorvel Setup) under the current user over the same key
// under the local machine, each over the App Paths key where earlier versions kept them; the
// user's old values are carried over once. The values are seeded and inspected with the
// registry functions, never through the store under test. Each case starts from four absent
// keys and puts back what was there before it.
//
// The three DISABLED_ cases are one program run each: scripts/test-windows-registry seeds the
// keys with reg.exe, runs them one after the other in processes of their own, as a user whose
// name lies outside the ANSI code page, and checks the keys with reg.exe in between.
#include <gtest/gtest.h>

#include <QtGlobal>

#if defined(Q_OS_WIN)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_model.hpp"
#include "app/program_windows.hpp"
#include "app/startup.hpp"
#include "app/stored_preferences.hpp"
#include "camera/camera_editor_variants.hpp"
#include "common/dialog/control.hpp"
#include "common/messages.hpp"
#include "common/services/link_opener.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "mms/mms_file.hpp"
#include "run/program_configuration.hpp"
#include "support/fakes.hpp"
#include "ui/platform/desktop_preferences.hpp"
#include "widget_script_runner.hpp"

namespace quorvel {
namespace {

using namespace quorvel::testing;
using Runner = WidgetScriptRunner;

const wchar_t kProgramKey[] = L"Software\\Quorvel Setup developers\\Quorvel Setup";
const wchar_t kAppPathsKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Quorvel.exe";

// One value as the registry holds it.
struct RegistryValue {
    std::wstring name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    bool operator==(const RegistryValue&) const = default;
};

void PrintTo(const RegistryValue& value, std::ostream* out) {
    *out << QString::fromStdWString(value.name).toStdString() << " (type " << value.type << "):";
    for (const BYTE b : value.data) *out << ' ' << static_cast<int>(b);
}

RegistryValue Dword(std::wstring name, DWORD number) {
    std::vector<BYTE> data(sizeof number);
    std::memcpy(data.data(), &number, sizeof number);
    return {std::move(name), REG_DWORD, std::move(data)};
}

// A text with its terminating zero, as the registry functions store a REG_SZ.
RegistryValue Text(std::wstring name, std::wstring_view text, DWORD type = REG_SZ) {
    std::vector<BYTE> data((text.size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(data.data(), text.data(), text.size() * sizeof(wchar_t));
    return {std::move(name), type, std::move(data)};
}

RegistryValue Bytes(std::wstring name, DWORD type, std::vector<BYTE> data) {
    return {std::move(name), type, std::move(data)};
}

std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

// One of the program's keys under one root, read and written with the registry functions.
class ProgramKey {
  public:
    explicit ProgramKey(HKEY root, const wchar_t* path = kProgramKey) : root_(root), path_(path) {}

    bool Exists() const {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root_, path_, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }

    // Every value, ordered by name; nothing when the key does not exist.
    std::vector<RegistryValue> Values() const {
        std::vector<RegistryValue> values;
        HKEY key = nullptr;
        if (RegOpenKeyExW(root_, path_, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
        for (DWORD index = 0;; ++index) {
            wchar_t name[256];
            DWORD nameSize = 256;
            BYTE data[4096];
            DWORD dataSize = sizeof data;
            DWORD type = REG_NONE;
            if (RegEnumValueW(key, index, name, &nameSize, nullptr, &type, data, &dataSize) !=
                ERROR_SUCCESS) {
                break;
            }
            values.push_back(
                {std::wstring(name, nameSize), type, std::vector<BYTE>(data, data + dataSize)});
        }
        RegCloseKey(key);
        std::sort(values.begin(), values.end(),
                  [](const auto& a, const auto& b) { return a.name < b.name; });
        return values;
    }

    // Creates the key when needed.
    bool Put(const RegistryValue& value) const {
        return RegSetKeyValueW(root_, path_, value.name.c_str(), value.type, value.data.data(),
                               static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS;
    }

    bool Put(const std::vector<RegistryValue>& values) const {
        return std::all_of(values.begin(), values.end(),
                           [this](const RegistryValue& v) { return Put(v); });
    }

    bool Create() const {
        HKEY key = nullptr;
        if (RegCreateKeyExW(root_, path_, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS) {
            return false;
        }
        RegCloseKey(key);
        return true;
    }

    // True also when there was no key.
    bool Remove() const {
        RegDeleteTreeW(root_, path_);
        return !Exists();
    }

  private:
    HKEY root_;
    const wchar_t* path_;
};

// The four keys as they were, put back at the end of a case.
class ProgramKeysKept {
  public:
    ProgramKeysKept() {
        for (Kept& kept : keys_) {
            kept.existed = kept.key.Exists();
            kept.values = kept.key.Values();
        }
    }
    ~ProgramKeysKept() {
        for (const Kept& kept : keys_) {
            kept.key.Remove();
            if (kept.existed) kept.key.Create() && kept.key.Put(kept.values);
        }
    }
    ProgramKeysKept(const ProgramKeysKept&) = delete;
    ProgramKeysKept& operator=(const ProgramKeysKept&) = delete;

  private:
    struct Kept {
        ProgramKey key;
        bool existed = false;
        std::vector<RegistryValue> values;
    };
    Kept keys_[4] = {{ProgramKey(HKEY_CURRENT_USER)},
                     {ProgramKey(HKEY_CURRENT_USER, kAppPathsKey)},
                     {ProgramKey(HKEY_LOCAL_MACHINE)},
                     {ProgramKey(HKEY_LOCAL_MACHINE, kAppPathsKey)}};
};

// Whether a program that passes the text to the system in the ANSI code page would keep it.
bool FitsAnsiCodePage(const std::wstring& text) {
    if (GetACP() == CP_UTF8) return true;
    BOOL lost = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, nullptr, 0,
                                         nullptr, &lost);
    return size > 0 && !lost;
}

// Telephone numbers in the international format: the check value carries the MMS addend.
MmsSettings InternationalMms() {
    MmsSettings s;
    s.mode = MessagingMode::Manual;
    s.phoneFormat = PhoneFormat::International;
    s.phone1 = u"8613912345678";
    s.email = u"me@example.org";
    s.url = u"http://mmsc.example";
    s.apn = u"mms";
    s.gateway = u"10.0.0.172";
    s.port = u"80";
    return s;
}

std::filesystem::path ProfileFolder() {
    wchar_t profile[MAX_PATH];
    const DWORD size = GetEnvironmentVariableW(L"USERPROFILE", profile, MAX_PATH);
    return size > 0 && size < MAX_PATH ? std::filesystem::path(profile) : std::filesystem::path();
}

class WindowsRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(user.Remove());
        ASSERT_TRUE(oldUser.Remove());
        // Without administrator rights the machine's keys can be neither cleared nor seeded.
        for (const ProgramKey* key : {&machine, &oldMachine}) {
            if (!key->Remove() || !key->Create() || !key->Remove()) {
                GTEST_SKIP() << "the local machine's keys cannot be written by this user";
            }
        }
    }

    ProgramKeysKept kept;
    ProgramKey user{HKEY_CURRENT_USER};
    ProgramKey oldUser{HKEY_CURRENT_USER, kAppPathsKey};
    ProgramKey machine{HKEY_LOCAL_MACHINE};
    ProgramKey oldMachine{HKEY_LOCAL_MACHINE, kAppPathsKey};
};

TEST_F(WindowsRegistryTest, AFirstRunStoresTheFourPreferencesInTheUsersKeyOnly) {
    {
        DesktopPreferences desktop;
        const AppState app = StartUp(desktop.store(), FixedSystemLanguage(5127));
        EXPECT_EQ(app.language(), Language::German);
        EXPECT_EQ(desktop.store().Location(),
                  u"HKEY_CURRENT_USER\\Software\\Quorvel Setup developers\\Quorvel Setup, or else "
                  u"HKEY_LOCAL_MACHINE\\Software\\Quorvel Setup developers\\Quorvel Setup, or else "
                  u"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App "
                  u"Paths\\Quorvel.exe");
    }
    // Numbers as DWORDs and the text as a REG_SZ: what reg.exe and regedit show and write.
    EXPECT_EQ(user.Values(),
              (std::vector<RegistryValue>{Text(L"Company", Wide(kCompanyName)), Dword(L"TvMode", 0),
                                          Dword(L"language", 3), Dword(L"model", 1)}));
    // Reading the other keys must not create them.
    EXPECT_FALSE(oldUser.Exists());
    EXPECT_FALSE(machine.Exists());
    EXPECT_FALSE(oldMachine.Exists());
}

// What an earlier version kept in the user's App Paths key is carried over whole, once.
TEST_F(WindowsRegistryTest, TheUsersOldValuesAreCarriedOverOnce) {
    const std::vector<RegistryValue> named = {
        // ordered by name, as Values() gives them
        Text(L"Company", Wide(kCompanyName)),
        Text(L"DownloadPage", L"https://user.example/downloads"),
        Bytes(L"Kept as it is", REG_BINARY, {0, 1, 2, 0xFF}),
        Dword(L"TvMode", 2),
        Dword(L"language", 4),
        Text(L"lastProfile", L"C:\\Users\\Анна\\Documents\\Карта 日本.toml"),
        Text(L"lastProfile folder", L"%USERPROFILE%\\Documents", REG_EXPAND_SZ),
        Dword(L"model", 5),
    };
    ASSERT_TRUE(oldUser.Put(named));
    // App Paths keeps the program's path as the key's unnamed value: not a preference.
    ASSERT_TRUE(oldUser.Put(Text(L"", L"C:\\Program Files\\Quorvel\\Quorvel.exe")));
    const std::vector<RegistryValue> old = oldUser.Values();
    {
        DesktopPreferences desktop;
        PreferenceStore& store = desktop.store();
        const AppState app = StartUp(store, FixedSystemLanguage(1033));
        EXPECT_EQ(app.language(), Language::Finnish);
        EXPECT_EQ(app.modelIndex(), 5);
        EXPECT_EQ(app.tvMode(), 2u);
        EXPECT_EQ(store.ReadText("lastProfile").value,
                  u"C:\\Users\\Анна\\Documents\\Карта 日本.toml");
        EXPECT_EQ(store.ReadConfigurationValue("DownloadPage"), u"https://user.example/downloads");
        EXPECT_EQ(user.Values(), named);
        StorePreference(store, kModelPreference, 7);
    }
    EXPECT_EQ(oldUser.Values(), old);

    // An earlier version, started again, changes its own key: the new key keeps the user's.
    ASSERT_TRUE(oldUser.Put({Dword(L"model", 9), Dword(L"language", 6), Text(L"Extra", L"x")}));
    DesktopPreferences again;
    const AppState app = StartUp(again.store(), FixedSystemLanguage(1033));
    EXPECT_EQ(app.modelIndex(), 7);
    EXPECT_EQ(app.language(), Language::Finnish);
    std::vector<RegistryValue> carried = named;
    carried.back() = Dword(L"model", 7);
    EXPECT_EQ(user.Values(), carried);
    EXPECT_FALSE(machine.Exists());
}

TEST_F(WindowsRegistryTest, AnEarlierInstallationsMachineKeyIsReadAndNeverChanged) {
    // Under the machine's App Paths key, where earlier installations kept the preferences.
    const std::vector<RegistryValue> seeded = {
        Text(L"Company", L"Earlier Co"),
        Text(L"DefaultWirelessPassword", L"1234"),
        Text(L"DownloadPage", L"https://machine.example/downloads"),
        Text(L"MmsCheckAddend", L"0x1234"),
        Dword(L"SmtpCheckAddend", 0x4321),  // a number as a DWORD reads as well as a text
        Dword(L"TvMode", 0x0101),
        Dword(L"language", 4),
        Dword(L"model", 5),
    };
    ASSERT_TRUE(oldMachine.Put(seeded));
    {
        DesktopPreferences desktop;
        PreferenceStore& store = desktop.store();
        const AppState app = StartUp(store, FixedSystemLanguage(1033));
        EXPECT_EQ(app.language(), Language::Finnish);
        EXPECT_EQ(app.modelIndex(), 5);
        EXPECT_EQ(app.tvMode(), 0x0101u);
        EXPECT_EQ(store.ReadText(kCompanyPreference).value, u"Earlier Co");

        RecordingMessageSink messages;
        const ProgramConfiguration configuration =
            LoadProgramConfiguration(store, messages, Language::English);
        EXPECT_EQ(configuration.downloadPage, u"https://machine.example/downloads");
        EXPECT_EQ(configuration.defaultWirelessPassword, u"1234");
        EXPECT_EQ(configuration.mmsAddend, 0x1234);
        EXPECT_EQ(configuration.smtpAddend, 0x4321);
        EXPECT_TRUE(messages.shown.empty());

        // The user's choices, as the main window stores them.
        StorePreference(store, kModelPreference, 7);
        StorePreference(store, kLanguagePreference, 6);
    }
    EXPECT_EQ(oldMachine.Values(), seeded);
    EXPECT_FALSE(machine.Exists());
    EXPECT_FALSE(oldUser.Exists());
    // Only the choices: the machine's values are read where they are, not copied.
    EXPECT_EQ(user.Values(),
              (std::vector<RegistryValue>{Dword(L"language", 6), Dword(L"model", 7)}));

    DesktopPreferences again;
    const AppState app = StartUp(again.store(), FixedSystemLanguage(1033));
    EXPECT_EQ(app.modelIndex(), 7);
    EXPECT_EQ(app.language(), Language::French);
    EXPECT_EQ(app.tvMode(), 0x0101u);
    EXPECT_EQ(oldMachine.Values(), seeded);
}

// The user's key, then the machine's, then the machine's App Paths key; the user's App Paths
// key is not read once the user's key is in use.
TEST_F(WindowsRegistryTest, EachValueIsReadFromTheFirstKeyThatHoldsIt) {
    enum class Kind { Number, Text, Setting };
    struct Row {
        const char* name;
        Kind kind;
        std::optional<RegistryValue> user;
        std::optional<RegistryValue> machine;
        std::optional<RegistryValue> oldMachine;
        std::optional<std::u16string> read;  // a number as its decimal text
    };
    const Row rows[] = {
        {"model", Kind::Number, Dword(L"model", 9), Dword(L"model", 5), Dword(L"model", 3), u"9"},
        {"TvMode", Kind::Number, Dword(L"TvMode", 0), Dword(L"TvMode", 1), {}, u"0"},  // zero wins
        {"language", Kind::Number, {}, Dword(L"language", 3), Dword(L"language", 4), u"3"},
        {"Company", Kind::Text, Text(L"Company", L""), Text(L"Company", L"Machine Co"), {}, u""},
        {"DownloadPage", Kind::Setting, Text(L"DownloadPage", L"https://user.example"),
         Text(L"DownloadPage", L"https://machine.example"),
         Text(L"DownloadPage", L"https://old.example"), u"https://user.example"},
        {"SmtpCheckAddend",
         Kind::Setting,
         Dword(L"SmtpCheckAddend", 0x0101),
         Text(L"SmtpCheckAddend", L"0x0202"),
         {},
         u"257"},
        {"MmsCheckAddend",
         Kind::Setting,
         {},
         Text(L"MmsCheckAddend", L"0x1234"),
         Text(L"MmsCheckAddend", L"0x4321"),
         u"0x1234"},
        {"DefaultWirelessPassword",
         Kind::Setting,
         {},
         {},
         Text(L"DefaultWirelessPassword", L"5678"),
         u"5678"},
    };
    for (const Row& row : rows) {
        if (row.user) {
            ASSERT_TRUE(user.Put(*row.user));
        }
        if (row.machine) {
            ASSERT_TRUE(machine.Put(*row.machine));
        }
        if (row.oldMachine) {
            ASSERT_TRUE(oldMachine.Put(*row.oldMachine));
        }
    }
    ASSERT_TRUE(oldUser.Put(Dword(L"language", 6)));
    const std::vector<RegistryValue> seeded = machine.Values();
    const std::vector<RegistryValue> seededOld = oldMachine.Values();

    DesktopPreferences desktop;
    PreferenceStore& store = desktop.store();
    ASSERT_TRUE(store.OpenKey());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<std::u16string> read;
        switch (row.kind) {
            case Kind::Number: {
                const StoredNumber number = store.ReadNumber(row.name);
                if (number.state == ValueState::Present) {
                    read = QString::number(number.value).toStdU16String();
                }
                break;
            }
            case Kind::Text: {
                StoredText text = store.ReadText(row.name);
                if (text.state == ValueState::Present) read = std::move(text.value);
                break;
            }
            case Kind::Setting:
                read = store.ReadConfigurationValue(row.name);
                break;
        }
        EXPECT_EQ(read, row.read);
    }
    RecordingMessageSink messages;
    EXPECT_EQ(LoadProgramConfiguration(store, messages, Language::English).smtpAddend, 0x0101);
    EXPECT_EQ(machine.Values(), seeded);
    EXPECT_EQ(oldMachine.Values(), seededOld);
}

TEST_F(WindowsRegistryTest, ValuesOfOtherRegistryTypesAreReadOrReportedUnreadable) {
    struct Row {
        const char* what;
        RegistryValue stored;
        ValueState state;
        std::u16string read;  // a number as its decimal text
    };
    const Row numbers[] = {
        {"the largest DWORD", Dword(L"model", 0xFFFFFFFF), ValueState::Present, u"4294967295"},
        {"decimal text", Text(L"model", L"12"), ValueState::Present, u"12"},
        {"a QWORD in range", Bytes(L"model", REG_QWORD, {12, 0, 0, 0, 0, 0, 0, 0}),
         ValueState::Present, u"12"},
        {"a QWORD out of range", Bytes(L"model", REG_QWORD, {0, 0, 0, 0, 1, 0, 0, 0}),
         ValueState::Unreadable, u""},
        {"words", Text(L"model", L"twelve"), ValueState::Unreadable, u""},
        {"binary", Bytes(L"model", REG_BINARY, {12, 0, 0, 0}), ValueState::Unreadable, u""},
    };
    const Row texts[] = {
        {"letters beyond Latin-1", Text(L"Company", L"Kamera Ünï 日本"), ValueState::Present,
         u"Kamera Ünï 日本"},
        {"a text without its terminating zero", Bytes(L"Company", REG_SZ, {'C', 0, 'o', 0}),
         ValueState::Present, u"Co"},
        {"an at sign first", Text(L"Company", L"@Home Cameras"), ValueState::Present,
         u"@Home Cameras"},
        {"an expandable text, not expanded", Text(L"Company", L"%USERNAME% Co", REG_EXPAND_SZ),
         ValueState::Present, u"%USERNAME% Co"},
        {"a DWORD", Dword(L"Company", 5), ValueState::Unreadable, u""},
        {"several texts", Bytes(L"Company", REG_MULTI_SZ, {'A', 0, 0, 0, 'B', 0, 0, 0, 0, 0}),
         ValueState::Unreadable, u""},
    };
    for (const Row& row : numbers) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(user.Put(row.stored));
        DesktopPreferences desktop;
        const StoredNumber number = desktop.store().ReadNumber(kModelPreference);
        EXPECT_EQ(number.state, row.state);
        if (row.state == ValueState::Present) {
            EXPECT_EQ(QString::number(number.value).toStdU16String(), row.read);
        }
    }
    for (const Row& row : texts) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(user.Put(row.stored));
        DesktopPreferences desktop;
        const StoredText text = desktop.store().ReadText(kCompanyPreference);
        EXPECT_EQ(text.state, row.state);
        EXPECT_EQ(text.value, row.read);
    }
}

TEST_F(WindowsRegistryTest, WrittenValuesAreExactlyWhatWindowsToolsRead) {
    DesktopPreferences desktop;
    PreferenceStore& store = desktop.store();
    ASSERT_TRUE(store.CreateKey());
    ASSERT_TRUE(store.WriteNumber(kModelPreference, 0xFFFFFFFF));
    ASSERT_TRUE(store.WriteNumber(kTvModePreference, 0x0101));
    ASSERT_TRUE(store.WriteText(kCompanyPreference, u"@Home Ünï 日本"));
    EXPECT_EQ(user.Values(),
              (std::vector<RegistryValue>{Text(L"Company", L"@Home Ünï 日本"),
                                          Dword(L"TvMode", 0x0101), Dword(L"model", 0xFFFFFFFF)}));
    EXPECT_FALSE(machine.Exists());
}

// The editors' file writing into folders whose names the ANSI code page cannot hold.
TEST(WindowsFileNames, GenerateWritesIntoAFolderNamedOutsideTheAnsiCodePage) {
    TempFolder temporary;
    const std::filesystem::path folder = temporary.path() / L"Карта 日本";
    ASSERT_FALSE(FitsAnsiCodePage(folder.filename().wstring()));
    ASSERT_TRUE(std::filesystem::create_directory(folder));

    FakeEditorEnvironment env;
    DiskFileStore files;  // the editors' writer, not the test's
    EditorContext ctx{env.app,           env.messages, env.folders,      env.clock,
                      env.capturedClock, files,        env.configuration};
    ctx.configuration.mmsAddend = 0x1357;
    const std::u16string file = (folder / L"setup.dat").u16string();
    EXPECT_EQ(
        GenerateMmsFile(ctx, InternationalMms(), MmsVariant::Kb, 8, folder.u16string()).result,
        GenerateOutcome::Result::Written);

    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().wstring());
    }
    EXPECT_EQ(names, std::vector<std::wstring>{L"setup.dat"});
    const std::vector<std::uint8_t> written = ReadBytes(folder / L"setup.dat");
    EXPECT_EQ(CarriedAddend(written), 0x1357);
    const ReadOutcome read = files.ReadFile(file);  // as Read reads it back
    ASSERT_TRUE(read) << read.failure().reason;
    EXPECT_EQ(read.value(), written);
    EXPECT_TRUE(files.RemoveFile(file));
    EXPECT_FALSE(std::filesystem::exists(folder / L"setup.dat"));
}

// ----- Three runs of the program, driven by scripts/test-windows-registry -----
//
// The fresh run starts in an empty registry. Seeded before the first run: in the current
// user's App Paths key, as an earlier version left it, language 4, model 5, TvMode 0, Company
// and SmtpCheckAddend 0x0101; in the local machine's App Paths key MmsCheckAddend 0x1234,
// SmtpCheckAddend 0x0303 and DownloadPage https://machine.example/downloads; in the local
// machine's program key SmtpCheckAddend 0x0202. Before the next run the user's App Paths key
// changes to language 2 and model 9, which the program no longer reads.

class RecordingLinks : public LinkOpener {
  public:
    bool Open(std::u16string_view address) override {
        opened.emplace_back(address);
        return true;
    }
    std::vector<std::u16string> opened;
};

// One run of the desktop program over the real registry, with the user's answers scripted.
struct ProgramRun {
    ProgramRun() : app(StartUp(desktop.store(), FixedSystemLanguage(1033))) {
        configuration = LoadProgramConfiguration(desktop.store(), messages, Language::English);
    }
    void Run() {
        ProgramWindows windows(ShellServices{app, desktop.store(), messages, folders, profiles,
                                             clock, capturedClock, files, links, runner,
                                             configuration});
        RunHandOver(windows, runner);
        EXPECT_TRUE(runner.steps.empty()) << runner.steps.size() << " steps never ran";
        EXPECT_EQ(runner.unscriptedCloses, 0);
    }

    DesktopPreferences desktop;
    AppState app;
    RecordingMessageSink messages;
    ProgramConfiguration configuration;
    ScriptedFolderPicker folders;
    ScriptedProfileStore profiles;
    FixedClock clock;
    CapturedClock capturedClock;
    DiskFileStore files;
    RecordingLinks links;
    Runner runner;
};

std::filesystem::path CardFolder() {
    return ProfileFolder() / L"Карта 日本";
}

TEST(RegistryAcrossRuns, DISABLED_FreshRun) {
    EnsureApplication();
    ProgramRun run;
    EXPECT_EQ(run.app.modelIndex(), 1);
    EXPECT_EQ(run.app.language(), Language::English);
    run.runner.steps = {
        Runner::Choose(kLanguageList, 2),  // Deutsch
        Runner::Choose(kModelList, 2),     // model 3
        Runner::CloseBox(),
    };
    run.Run();
}

TEST(RegistryAcrossRuns, DISABLED_FirstRun) {
    EnsureApplication();
    // The script runs this as a user whose profile folder the ANSI code page cannot name.
    ASSERT_FALSE(ProfileFolder().empty());
    ASSERT_FALSE(FitsAnsiCodePage(ProfileFolder().wstring()))
        << QString::fromStdWString(ProfileFolder().wstring()).toStdString();

    ProgramRun run;
    EXPECT_EQ(run.app.modelIndex(), 5);  // the user's old values
    EXPECT_EQ(run.app.language(), Language::Finnish);
    EXPECT_EQ(run.configuration.mmsAddend, 0x1234);   // the machine's old key's
    EXPECT_EQ(run.configuration.smtpAddend, 0x0101);  // the user's over the machine's
    EXPECT_TRUE(run.messages.shown.empty());

    std::filesystem::create_directories(CardFolder());
    ASSERT_TRUE(std::filesystem::is_directory(CardFolder()));
    run.folders.answers = {CardFolder().u16string()};
    run.runner.steps = {
        Runner::Look([](DialogWidget& d) {
            EXPECT_EQ(WidgetOf<QComboBox>(d, kModelList)->currentIndex(), 4);
            EXPECT_EQ(WidgetOf<QComboBox>(d, kLanguageList)->currentText(), "Suomi");
        }),
        Runner::Click(kUpdatesLinkButton),
        Runner::Choose(kLanguageList, 5),  // Francais
        Runner::Choose(kModelList, 6),     // model 7, a KF
        Runner::Click(kCameraSetupButton),
        Runner::Click(kIdSelect),
        Runner::Click(kIdOk),  // Generate
        Runner::Escape(),
        Runner::CloseBox(),
    };
    run.Run();
    EXPECT_EQ(run.links.opened, std::vector<std::u16string>{u"https://machine.example/downloads"});
    EXPECT_EQ(run.messages.Last(), MessageText(Message::ConfigurationGenerated, Language::French));
    EXPECT_EQ(ReadBytes(CardFolder() / L"menu.dat").size(), 60u);

    // The machine's addend in a file of the same folder.
    const EditorContext ctx{run.app,           run.messages, run.folders,      run.clock,
                            run.capturedClock, run.files,    run.configuration};
    EXPECT_EQ(GenerateMmsFile(ctx, InternationalMms(), MmsVariant::Kb, 8, CardFolder().u16string())
                  .result,
              GenerateOutcome::Result::Written);
    EXPECT_EQ(CarriedAddend(ReadBytes(CardFolder() / L"setup.dat")), 0x1234);
}

TEST(RegistryAcrossRuns, DISABLED_NextRun) {
    EnsureApplication();
    ProgramRun run;
    EXPECT_EQ(run.app.modelIndex(), 7);  // the user's choices, not the old key's 9 and 2
    EXPECT_EQ(run.app.language(), Language::French);
    EXPECT_EQ(run.configuration.mmsAddend, 0x1234);
    EXPECT_EQ(run.configuration.smtpAddend, 0x0101);
    run.runner.steps = {
        Runner::Look([](DialogWidget& d) {
            EXPECT_EQ(WidgetOf<QComboBox>(d, kModelList)->currentIndex(), 6);
            EXPECT_EQ(WidgetOf<QComboBox>(d, kLanguageList)->currentText(), "Francais");
        }),
        Runner::CloseBox(),
    };
    run.Run();
}

}  // namespace
}  // namespace quorvel

#endif  // Q_OS_WIN
