#pragma once
// The user's own folders. Where they are is the system's to say (Windows names the Documents
// folder, which a user or an administrator may move), so the front end asks the system once
// and hands them in; the core only decides which one a window starts in.

#include <string>

namespace quorvel {

struct UserFolders {
    std::u16string home;
    // The Documents folder; the home folder where the system names none or it is missing.
    std::u16string documents;
};

// An editor's folder when no single card is inserted. On Windows the Documents folder: a
// standard user may not create files in the root of C:, and a file written there was lost to
// "File operation failed". Elsewhere the home folder, which the user can write.
std::u16string NoCardFolder(const UserFolders& folders);

}  // namespace quorvel
