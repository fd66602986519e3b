/*
 * Turns the home and Documents locations that Qt reports into UTF-16 paths with the system's
 * separators.
 */
#include "ui/platform/standard_user_folders.hpp"

#include <QDir>
#include <QStandardPaths>

namespace quorvel {

UserFolders UserFoldersAt(const QString& home, const QString& documents) {
    const QString shownHome = QDir::toNativeSeparators(home);
    // Emptiness needs its own test: QDir takes an empty path as the current directory, which
    // normally exists.
    const bool documentsThere = !documents.isEmpty() && QDir(documents).exists();
    const QString shownDocuments = documentsThere ? QDir::toNativeSeparators(documents) : shownHome;
    return {shownHome.toStdU16String(), shownDocuments.toStdU16String()};
}

UserFolders StandardUserFolders() {
    return UserFoldersAt(QDir::homePath(),
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace quorvel
