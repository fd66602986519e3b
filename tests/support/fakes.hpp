#pragma once
// Test doubles of the services the core asks for.

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/files/disk_file_store.hpp"
#include "common/files/user_folders.hpp"
#include "common/services/card_presence.hpp"
#include "common/services/clock.hpp"
#include "common/services/folder_picker.hpp"
#include "common/services/message_sink.hpp"
#include "common/services/preference_store.hpp"
#include "common/services/profile_store.hpp"
#include "common/services/removable_volumes.hpp"
#include "common/services/system_language.hpp"
#include "run/app_state.hpp"
#include "run/editor_context.hpp"

namespace quorvel::testing {

struct ShownMessage {
    MessageKind kind;
    std::u16string text;
    std::u16string detail;
};

class RecordingMessageSink : public MessageSink {
  public:
    void Show(MessageKind kind, std::u16string_view text, std::u16string_view detail) override {
        shown.push_back({kind, std::u16string(text), std::u16string(detail)});
    }
    std::vector<std::u16string> Texts() const;
    std::u16string Last() const { return shown.empty() ? std::u16string() : shown.back().text; }
    void Clear() { shown.clear(); }

    std::vector<ShownMessage> shown;
};

// Answers each folder choice with the next scripted answer; nothing scripted means cancel.
class ScriptedFolderPicker : public FolderPicker {
  public:
    std::optional<std::u16string> PickFolder(const std::u16string& startFolder,
                                             std::u16string_view title = {}) override;
    std::deque<std::optional<std::u16string>> answers;
    std::vector<std::u16string> starts;  // where each choice started
    std::vector<std::u16string> titles;  // the title of each choice
    int calls = 0;
};

// Answers each file choice and each question with the next scripted answer; nothing
// scripted means cancel (and no).
class ScriptedProfileStore : public ProfileStore {
  public:
    std::optional<std::u16string> PickFileToSave(const std::u16string& suggestedPath) override;
    std::optional<std::u16string> PickFileToOpen(const std::u16string& startPath,
                                                 std::u16string_view title = {}) override;
    bool Confirm(std::u16string_view question) override;

    std::deque<std::optional<std::u16string>> files;
    std::deque<bool> answers;
    std::vector<std::u16string> questions;
    std::vector<std::u16string> suggested;   // what each choice started at
    std::vector<std::u16string> openTitles;  // the title of each choice of a file to open
    int saveCalls = 0;
    int openCalls = 0;
};

// The volumes a test says are mounted; change `volumes` to insert or remove a card.
class ListedVolumes : public RemovableVolumes {
  public:
    std::vector<RemovableVolume> Mounted() const override {
        ++calls;
        return volumes;
    }
    std::vector<RemovableVolume> volumes;
    mutable int calls = 0;
};

// The cards a test says are inserted and were seen during the run. Insert() does both; a card
// pulled out (taken from `inserted`) stays among those seen. A fresh look finds `inserted`,
// or `nextLook` where a test sets it (a card pulled since the last look).
class ListedCards : public CardPresence {
  public:
    std::vector<RemovableVolume> Inserted() const override { return inserted; }
    std::vector<RemovableVolume> SeenThisRun() const override { return seen; }
    std::vector<RemovableVolume> LookNow(std::chrono::milliseconds /*longest*/) const override {
        ++freshLooks;
        return nextLook.value_or(inserted);
    }
    void Insert(const RemovableVolume& card) {
        inserted.push_back(card);
        seen.push_back(card);
    }

    std::vector<RemovableVolume> inserted;
    std::vector<RemovableVolume> seen;
    std::optional<std::vector<RemovableVolume>> nextLook;
    mutable int freshLooks = 0;
};

class FixedClock : public ClockSource {
  public:
    explicit FixedClock(LocalTime time = {2014, 5, 7, 10, 20, 30}) : time(time) {}
    LocalTime Now() const override { return time; }
    LocalTime time;
};

class FixedSystemLanguage : public SystemLanguage {
  public:
    explicit FixedSystemLanguage(std::uint16_t id) : id(id) {}
    std::uint16_t DefaultLanguageId() const override { return id; }
    std::uint16_t id;
};

// The real disk writer with a fault injected at one step (optionally only for paths
// ending in a given name). It notes every step it reaches, in order.
class FaultInjectingFileStore : public DiskFileStore {
  public:
    void FailAt(FileStep step, std::u16string onlyForName = {}) {
        failStep = step;
        failName = std::move(onlyForName);
    }
    void Heal() { failStep.reset(); }
    // Temporary names "<target>.tmp<attempt>" instead of random ones, so that a test can
    // plant something under every name the writer will try.
    void UseForeseeableTemporaryNames() { foreseeableNames = true; }

    std::optional<FileStep> failStep;
    std::u16string failName;
    std::string reason = "Injected failure";
    FileCause cause = FileCause::Other;
    std::vector<FileStep> stepsReached;
    bool foreseeableNames = false;

  protected:
    std::optional<SystemFault> InjectedFault(FileStep step, const std::u16string& path) override;
    std::u16string TemporaryPathFor(const std::u16string& path, int attempt) override;
};

// An in-memory preference store that can refuse to open, to create or to write.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    bool OpenKey() override;
    bool CreateKey() override;
    StoredNumber ReadNumber(std::string_view name) override;
    bool WriteNumber(std::string_view name, std::uint32_t value) override;
    StoredText ReadText(std::string_view name) override;
    bool WriteText(std::string_view name, std::u16string_view value) override;
    std::optional<std::u16string> ReadConfigurationValue(std::string_view name) const override;
    std::u16string Location() const override { return location; }

    bool keyExists = false;
    std::u16string location = u"the memory store";
    bool canOpen = true;  // with the rights to read and to write
    bool canCreate = true;
    bool canWrite = true;
    std::map<std::string, std::uint32_t, std::less<>> numbers;
    std::map<std::string, std::u16string, std::less<>> texts;
    std::vector<std::string> unreadable;  // values that exist but cannot be read
    std::map<std::string, std::u16string, std::less<>> configuration;
    std::vector<std::string> writes;  // names written, in order
};

// A fresh temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::u16string text() const { return path_.u16string(); }
    std::vector<std::string> FileNames() const;

  private:
    std::filesystem::path path_;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
// "00 0A FF" <-> bytes, for golden records written next to the case that explains them.
std::vector<std::uint8_t> FromHex(std::string_view hex);
std::string ToHex(const std::vector<std::uint8_t>& bytes);

// A user's folders as a front end hands them in: full paths of this system, which no test
// writes into (one that does chooses a temporary folder).
#if defined(_WIN32)
inline const UserFolders kTestUserFolders{u"C:\\Users\\Tester", u"C:\\Users\\Tester\\Documents"};
#else
inline const UserFolders kTestUserFolders{u"/home/tester", u"/home/tester/Documents"};
#endif

// Everything an editor model needs, faked, with the state of a run.
struct FakeEditorEnvironment {
    AppState app;
    RecordingMessageSink messages;
    ScriptedFolderPicker folders;
    ScriptedProfileStore profiles;
    FixedClock clock;
    CapturedClock capturedClock;
    FaultInjectingFileStore files;
    ProgramConfiguration configuration{.userFolders = kTestUserFolders};
    ListedCards cards;

    EditorContext Context() { return Context(messages); }
    // The same with the messages shown elsewhere (the Qt message boxes of the window tests).
    EditorContext Context(MessageSink& shown) {
        return EditorContext{app,   shown,         folders, clock, capturedClock,
                             files, configuration, nullptr, cards};
    }
};

}  // namespace quorvel::testing
