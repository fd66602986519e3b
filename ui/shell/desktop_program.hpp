#pragma once
// The desktop program: the real services, start-up, then the main window and the editors
// until the user ends the program. Needs a running QApplication.

#include <memory>

namespace quorvel {

class DialogRunner;
class FileStore;
class FolderPicker;
class MailAccountCheck;
class RemovableVolumes;
class ProfileStore;

// Returns when the program ends. The runner shows the windows (the program's own runner
// shows them modally; the start-up benchmark watches for the first one). The cards are
// looked for on a thread of their own while it runs.
void RunDesktopProgram(DialogRunner& runner);

// The same with the given files in place of the disk (the screenshot tool's sample card).
void RunDesktopProgram(DialogRunner& runner, FileStore& files);

// What the screenshot tool puts in place of the system's; nothing given: the system's.
struct DesktopStandIns {
    FileStore& files;
    std::shared_ptr<const RemovableVolumes> volumes;
    ProfileStore* profiles = nullptr;
    FolderPicker* folders = nullptr;
    MailAccountCheck* mailChecks = nullptr;
};
void RunDesktopProgram(DialogRunner& runner, const DesktopStandIns& standIns);

}  // namespace quorvel
