#include "ui/platform/qt_folder_picker.hpp"

#include <QDir>
#include <QFileDialog>

#include "ui/platform/qt_text.hpp"

namespace quorvel {

std::optional<std::u16string> QtFolderPicker::PickFolder(const std::u16string& startFolder) {
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, QString(), ToQString(std::u16string_view(startFolder)), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) return std::nullopt;  // cancelled, or not a file-system folder
    return QDir::toNativeSeparators(folder).toStdU16String();
}

}  // namespace quorvel
