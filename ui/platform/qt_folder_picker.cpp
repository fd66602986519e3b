/*
 * Asks the user for a folder and hands back its path as UTF-16 with the system's separators, or
 * nothing when no folder was chosen. PickFolder takes one list of cards from cards_ and uses it
 * for the start folder, the choice of dialog and the side bar, so the three agree within a call.
 * cards_ is a reference: the object given to the constructor must outlive the picker.
 */
#include "ui/platform/qt_folder_picker.hpp"

#include <QDir>
#include <QFileDialog>

#include "ui/platform/owner_window.hpp"
#include "ui/platform/qt_text.hpp"

namespace quorvel {

namespace {

QString FolderText(const std::filesystem::path& folder) {
    return ToQString(folder.u16string());
}

std::optional<std::u16string> ChosenFolder(const QString& folder) {
    if (folder.isEmpty()) return std::nullopt;  // cancelled, or not a file-system folder
    return QDir::toNativeSeparators(folder).toStdU16String();
}

}  // namespace

QtFolderPicker::QtFolderPicker(const CardPresence& cards) : cards_(cards) {}

QList<QUrl> SidebarPlaces(QList<QUrl> standard, const std::vector<RemovableVolume>& cards) {
    for (const RemovableVolume& card : cards) {
        const QUrl place = QUrl::fromLocalFile(FolderText(card.root));
        // The test runs against the growing list, so two cards with the same root add one place.
        if (!standard.contains(place)) standard.append(place);
    }
    return standard;
}

std::optional<std::u16string> QtFolderPicker::PickFolder(const std::u16string& startFolder,
                                                         std::u16string_view title) {
    const std::vector<RemovableVolume> cards = cards_.Inserted();
    std::vector<std::filesystem::path> roots;
    for (const RemovableVolume& card : cards) roots.push_back(card.root);
    const QString start = ToQString(std::u16string_view(PickerStartFolder(startFolder, roots)));
    if (cards.empty()) {
        return ChosenFolder(QFileDialog::getExistingDirectory(OwnerWindow(), ToQString(title),
                                                              start, QFileDialog::ShowDirsOnly));
    }
    QFileDialog dialog(OwnerWindow(), ToQString(title), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setSidebarUrls(SidebarPlaces(dialog.sidebarUrls(), cards));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // value(0) of an empty list is an empty string, which ChosenFolder turns into no folder.
    return ChosenFolder(dialog.selectedFiles().value(0));
}

}  // namespace quorvel
