#pragma once
// The user's home and Documents folders as the system names them (on Windows its known
// Documents folder, wherever the user or an administrator moved it).

#include <QString>

#include "common/files/user_folders.hpp"

namespace quorvel {

// The folders of these locations in the system's separators; a Documents folder that is not
// named or does not exist gives the home folder.
UserFolders UserFoldersAt(const QString& home, const QString& documents);

// The folders of the user running the program.
UserFolders StandardUserFolders();

}  // namespace quorvel
