#pragma once
// The system's folder browser. It starts on the card where that is the obvious place
// (PickerStartFolder) and, while cards are mounted, offers each of them in its side bar; that
// side bar is Qt's own folder dialog, so with cards mounted the picker uses it instead of the
// system's.

#include <QList>
#include <QUrl>
#include <vector>

#include "common/services/folder_picker.hpp"
#include "common/services/removable_volumes.hpp"

namespace quorvel {

class QtFolderPicker final : public FolderPicker {
  public:
    explicit QtFolderPicker(const RemovableVolumes& volumes = NoVolumesListed());
    std::optional<std::u16string> PickFolder(const std::u16string& startFolder,
                                             std::u16string_view title = {}) override;

  private:
    const RemovableVolumes& volumes_;
};

// The places of the dialog's side bar: its own, then every card not among them.
QList<QUrl> SidebarPlaces(QList<QUrl> standard, const std::vector<RemovableVolume>& cards);

}  // namespace quorvel
