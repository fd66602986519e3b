#include "ui/tools/sample_dialogs.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "app/about_box_model.hpp"
#include "app/card_watch.hpp"
#include "app/mail_check_window.hpp"
#include "app/main_window_model.hpp"
#include "app/stored_preferences.hpp"
#include "camera/camera_menu_editor.hpp"
#include "camera/menu_record.hpp"
#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/services/dialog_runner.hpp"
#include "common/services/file_store.hpp"
#include "common/services/folder_picker.hpp"
#include "common/services/link_opener.hpp"
#include "common/services/message_sink.hpp"
#include "common/services/preference_store.hpp"
#include "common/services/profile_store.hpp"
#include "common/services/removable_volumes.hpp"
#include "mms/mms_editor.hpp"
#include "run/editor_context.hpp"
#include "smtp/smtp_editor.hpp"

namespace quorvel {

namespace {

// A window that does not depend on the camera model. The lookups try these first, since the loops
// over the models cover only the camera, MMS and SMTP editors.
struct ShellWindow {
    int number;
    std::u16string_view name;
};
constexpr ShellWindow kShellWindows[] = {{kAboutBoxTemplate, u"CAboutDlg"},
                                         {kMainWindowTemplate, u"CSetupDlg"},
                                         {kMailCheckTemplate, u"CMailCheckDlg"}};

// A check that has reached every step of a login with STARTTLS, for the review of its window.
class SampleMailCheckRun : public MailCheckRun {
  public:
    // The first call hands out all five steps and later calls none. Ended turns true with that
    // first call, so the check does not count as over before its steps are taken.
    std::vector<MailCheckStep> TakeSteps() override {
        if (taken_) return {};
        taken_ = true;
        return {{MailCheckReason::NameResolved, "192.0.2.25"},
                {MailCheckReason::Connected, "587"},
                {MailCheckReason::StartTls, ""},
                {MailCheckReason::LoginAccepted, "235 2.7.0 Authentication successful"},
                {MailCheckReason::AccountUsable, ""}};
    }
    bool Ended() const override { return taken_; }
    void Cancel() override {}

  private:
    bool taken_ = false;
};

// Keeps the text of each message in the order shown, repeats included, and drops its kind and
// detail. SampleRun::shownMessages returns this list.
class RecordingMessages : public MessageSink {
  public:
    void Show(MessageKind /*kind*/, std::u16string_view text,
              std::u16string_view /*detail*/) override {
        texts.emplace_back(text);
    }
    std::vector<std::u16string> texts;
};

// Answers at once as if the user had cancelled, so no system dialog opens.
class CancellingFolderPicker : public FolderPicker {
  public:
    std::optional<std::u16string> PickFolder(const std::u16string& /*startFolder*/,
                                             std::u16string_view /*title*/) override {
        return std::nullopt;
    }
};

class CancellingProfileStore : public ProfileStore {
  public:
    std::optional<std::u16string> PickFileToSave(const std::u16string& /*path*/) override {
        return std::nullopt;
    }
    std::optional<std::u16string> PickFileToOpen(const std::u16string& /*path*/,
                                                 std::u16string_view /*title*/) override {
        return std::nullopt;
    }
    // Each question is answered with no, so a model does not go on with what it asked about.
    bool Confirm(std::u16string_view /*question*/) override { return false; }
};

// A fixed moment, so that every rendering shows the same clock.
class ReviewClock : public ClockSource {
  public:
    LocalTime Now() const override { return {2014, 5, 7, 10, 20, 30}; }
};

// Reads, writes and removals all fail with an error that carries the requested path, so a model
// that tries one takes its failure branch.
class RefusingFileStore : public FileStore {
  public:
    FileOutcome WriteFile(const std::u16string& path,
                          std::span<const std::uint8_t> /*bytes*/) override {
        return Refused(path);
    }
    ReadOutcome ReadFile(const std::u16string& path) override { return Refused(path); }
    FileOutcome RemoveFile(const std::u16string& path) override { return Refused(path); }

  private:
    static Failed<FileError> Refused(const std::u16string& path) {
        return Failed{FileError{path, "nothing is written while reviewing dialogs"}};
    }
};

// Only numbers are remembered. Writing a text reports success but keeps nothing, so reading it
// back still gives the default StoredText.
class MemoryPreferences : public PreferenceStore {
  public:
    bool OpenKey() override { return true; }
    bool CreateKey() override { return true; }
    StoredNumber ReadNumber(std::string_view name) override {
        const auto value = numbers.find(std::string(name));
        // A name never written gives a default StoredNumber, not a present zero.
        if (value == numbers.end()) return {};
        return {ValueState::Present, value->second};
    }
    bool WriteNumber(std::string_view name, std::uint32_t value) override {
        numbers[std::string(name)] = value;
        return true;
    }
    StoredText ReadText(std::string_view /*name*/) override { return {}; }
    bool WriteText(std::string_view /*name*/, std::u16string_view /*value*/) override {
        return true;
    }
    std::optional<std::u16string> ReadConfigurationValue(std::string_view /*name*/) const override {
        return std::nullopt;
    }
    std::u16string Location() const override { return u"memory"; }
    std::map<std::string, std::uint32_t> numbers;
};

class IgnoredLinks : public LinkOpener {
  public:
    bool Open(std::u16string_view /*address*/) override { return true; }
};

// Returns without touching the model, so a window that opens another one carries on as if it had
// closed unchanged.
class IgnoredRunner : public DialogRunner {
  public:
    void RunModal(DialogModel& /*model*/, int /*templateNumber*/) override {}
};

// One card as full as the list gets: every camera file, and the factory record as menu.dat,
// which the most models write. Its files live in a temporary folder while the run lasts.
class SampleCard : public RemovableVolumes {
  public:
    // File system errors go into ec rather than being thrown. The counter keeps two cards of one
    // process apart even when the second is allocated at the address the first one had.
    SampleCard() {
        std::error_code ec;
        const auto base = std::filesystem::temp_directory_path(ec);
        folder_ = base / ("quorvel-sample-card-" + std::to_string(Counter()++) + "-" +
                          std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_, ec);
        const RecordBlock record = FixedFactoryRecord();
        Write(u"MENU.DAT", std::string(record.begin(), record.end()));
        Write(u"setup.dat", "sample");
        Write(u"smtp.dat", "sample");
    }
    // Removes the folder with its files; the error code keeps a failed removal from throwing out
    // of the destructor.
    ~SampleCard() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // A copy would share the folder, and the first of the two to be destroyed would delete it
    // under the other.
    SampleCard(const SampleCard&) = delete;
    SampleCard& operator=(const SampleCard&) = delete;

    std::vector<RemovableVolume> Mounted() const override {
        // Only the first field is the real temporary folder, whose name changes from run to run.
        // The others are fixed.
        return {{folder_, u"/run/media/owner/TRAILCAM 01", u"TRAILCAM 01",
                 std::uint64_t{7945689497}, u"FAT"}};
    }

  private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
    void Write(std::u16string_view name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are
        // written out before the card is looked at.
        std::ofstream(folder_ / std::filesystem::path(name), std::ios::binary) << bytes;
    }
    std::filesystem::path folder_;
};

// Language and model go in as stored numbers, through the Restore functions. Only Chinese gets
// true in the constructor.
AppState SampleState(Language language, int modelIndex) {
    AppState app(language == Language::Chinese);
    app.RestoreLanguage(static_cast<std::uint32_t>(LanguageNumber(language)));
    app.RestoreModel(static_cast<std::uint32_t>(modelIndex));
    return app;
}

}  // namespace

// Owns what the opened models work with. It sits behind a pointer, so the header needs none of
// these types.
struct SampleRun::Services {
    RecordingMessages messages;
    CancellingFolderPicker folders;
    CancellingProfileStore profiles;
    ReviewClock clock;
    CapturedClock capturedClock;
    RefusingFileStore files;
    MemoryPreferences preferences;
    IgnoredLinks links;
    IgnoredRunner runner;
    ProgramConfiguration configuration;
    CardWatch cards{std::make_shared<SampleCard>()};  // looked at once, when the run starts
};

std::string_view LanguageCode(Language language) {
    return LanguageOf(language).code;
}

// The first match wins. Unlike SampleModelFor, this does not ask whether a model has the MMS or
// SMTP editor available.
std::u16string_view DialogClassName(int templateNumber) {
    for (const ShellWindow& window : kShellWindows) {
        if (window.number == templateNumber) return window.name;
    }
    for (int model = 1; model <= kModelCount; ++model) {
        const CameraEditorClass camera = CameraEditorFor(model);
        if (DialogTemplateOf(camera) == templateNumber) return ClassName(camera);
        const MmsEditorClass mms = MmsEditorFor(model);
        if (DialogTemplateOf(mms) == templateNumber) return ClassName(mms);
        const SmtpEditorClass smtp = SmtpEditorFor(model);
        if (DialogTemplateOf(smtp) == templateNumber) return ClassName(smtp);
    }
    return {};
}

const UserFolders& SampleUserFolders() {
#if defined(_WIN32)
    static const UserFolders folders{u"C:\\Users\\Photographer",
                                     u"C:\\Users\\Photographer\\Documents"};
#else
    static const UserFolders folders{u"/home/photographer", u"/home/photographer/Documents"};
#endif
    return folders;
}

// The availability tests are those of SampleRun::Open, so a run with the returned model finds a
// branch for the template. 0 is not a model: check for it before starting a run.
int SampleModelFor(int templateNumber) {
    for (const ShellWindow& window : kShellWindows) {
        if (window.number == templateNumber) return 1;
    }
    for (int model = 1; model <= kModelCount; ++model) {
        if (DialogTemplateOf(CameraEditorFor(model)) == templateNumber) return model;
        if (IsMmsAvailable(model) && DialogTemplateOf(MmsEditorFor(model)) == templateNumber) {
            return model;
        }
        if (IsSmtpAvailable(model) && DialogTemplateOf(SmtpEditorFor(model)) == templateNumber) {
            return model;
        }
    }
    return 0;
}

SampleRun::SampleRun(Language language, int modelIndex)
    : app_(SampleState(language, modelIndex)), services_(std::make_unique<Services>()) {
    services_->configuration.userFolders = SampleUserFolders();
    // The stored model is taken from the application state, so that the preferences and the state
    // agree when the main window opens.
    services_->preferences.numbers[std::string(kModelPreference)] =
        static_cast<std::uint32_t>(app_.modelIndex());
    // Done here so that the look at the card is over before a window is opened.
    services_->cards.LookOnce();
}

// Defined here because unique_ptr needs the complete Services type to delete it.
SampleRun::~SampleRun() = default;

const std::vector<std::u16string>& SampleRun::shownMessages() const {
    return services_->messages.texts;
}

// The three shell windows open for any run. An editor opens only if the run's own model uses that
// template, so a template belonging solely to other models gives nullptr.
std::unique_ptr<DialogModel> SampleRun::Open(int templateNumber) {
    Services& s = *services_;
    if (templateNumber == kAboutBoxTemplate) {
        // Both check addends configured, so that the longest form of the box is reviewed.
        ProgramConfiguration configured = s.configuration;
        // Set on the copy only; the configuration that the main window and the editors receive
        // stays as it was.
        configured.mmsAddend = 0x1234;
        configured.smtpAddend = 0x4321;
        return std::make_unique<AboutBoxModel>(s.messages, app_.messageLanguage(), configured);
    }
    if (templateNumber == kMailCheckTemplate) {
        auto window = std::make_unique<MailCheckWindow>(s.messages, app_.messageLanguage(),
                                                        std::make_unique<SampleMailCheckRun>());
        // One poll is enough, as the sample check has no further steps to give later.
        window->Poll();
        return window;
    }
    if (templateNumber == kMainWindowTemplate) {
        return std::make_unique<MainWindowModel>(
            MainWindowServices{app_, s.preferences, s.messages, s.links, s.runner, s.profiles,
                               s.folders, s.files, s.clock, s.configuration, s.cards});
    }
    const EditorContext context{app_,    s.messages,     s.folders, s.clock, s.capturedClock,
                                s.files, s.configuration};
    const int model = app_.modelIndex();
    if (DialogTemplateOf(CameraEditorFor(model)) == templateNumber) {
        return OpenCameraEditor(context);
    }
    // Availability is asked first, so the template of an editor the model lacks is never compared.
    if (IsMmsAvailable(model) && DialogTemplateOf(MmsEditorFor(model)) == templateNumber) {
        return OpenMmsEditor(context);
    }
    if (IsSmtpAvailable(model) && DialogTemplateOf(SmtpEditorFor(model)) == templateNumber) {
        return OpenSmtpEditor(context);
    }
    return nullptr;
}

}  // namespace quorvel
