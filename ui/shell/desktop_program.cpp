/*
 * Sets up the services of the desktop program, hands them to its windows and stays in the
 * hand-over until that returns. The two shorter overloads end in the third, which does the work.
 * Each service is a local, declared after those it is built from, so the order of the declarations
 * matters.
 */
#include "ui/shell/desktop_program.hpp"

#include "app/card_watch.hpp"
#include "app/program_windows.hpp"
#include "app/startup.hpp"
#include "common/files/disk_file_store.hpp"
#include "common/services/clock.hpp"
#include "run/program_configuration.hpp"
#include "ui/platform/desktop_link_opener.hpp"
#include "ui/platform/desktop_preferences.hpp"
#include "ui/platform/locale_system_language.hpp"
#include "ui/platform/message_box_sink.hpp"
#include "ui/platform/process_mail_check.hpp"
#include "ui/platform/qt_folder_picker.hpp"
#include "ui/platform/qt_profile_store.hpp"
#include "ui/platform/standard_user_folders.hpp"
#include "ui/platform/system_removable_volumes.hpp"
#include "ui/platform/toolkit_translation.hpp"

namespace quorvel {

namespace {

constexpr std::chrono::milliseconds kFirstCardLookWait{500};

}  // namespace

void RunDesktopProgram(DialogRunner& runner) {
    DiskFileStore files;
    // The store lives in this frame, which is enough because the call returns only when the
    // program ends.
    RunDesktopProgram(runner, files);
}

void RunDesktopProgram(DialogRunner& runner, FileStore& files) {
    // The members left out are null, and null selects the system's own service.
    RunDesktopProgram(runner, DesktopStandIns{files});
}

void RunDesktopProgram(DialogRunner& runner, const DesktopStandIns& standIns) {
    FileStore& files = standIns.files;
    // The first look at the cards runs beside the start-up that follows.
    CardWatch cards(standIns.volumes ? standIns.volumes : SystemRemovableVolumes());
    cards.Start();
    DesktopPreferences desktopPreferences;
    PreferenceStore& preferences = desktopPreferences.store();
    AppState app = StartUp(preferences, LocaleSystemLanguage());
    ToolkitTranslation toolkit(app);
    MessageBoxSink messages;
    // The first window lists the cards inserted at the start, unless a card does not answer.
    cards.AwaitFirstLook(kFirstCardLookWait);
    QtFolderPicker systemFolders(cards);
    // The system picker is built either way, so the reference is bound to an object that lasts
    // until this function returns.
    FolderPicker& folders = standIns.folders ? *standIns.folders : systemFolders;
    QtProfileStore systemProfiles;
    ProfileStore& profiles = standIns.profiles ? *standIns.profiles : systemProfiles;
    SystemClock clock;
    CapturedClock capturedClock;
    DesktopLinkOpener links;
    // Before the main window opens, so that an unusable configuration value is told first.
    ProgramConfiguration configuration =
        LoadProgramConfiguration(preferences, messages, app.messageLanguage());
    // Must come before the configuration is moved into the services below; a later change to this
    // local would not reach the windows.
    configuration.userFolders = StandardUserFolders();
    ProcessMailCheck systemMailChecks;
    MailAccountCheck& mailChecks = standIns.mailChecks ? *standIns.mailChecks : systemMailChecks;
    // Declared last and so destroyed first, while the services it was given still exist.
    ProgramWindows windows(ShellServices{app, preferences, messages, folders, profiles, clock,
                                         capturedClock, files, links, runner,
                                         std::move(configuration), cards, &mailChecks});
    RunHandOver(windows, runner);
}

}  // namespace quorvel
