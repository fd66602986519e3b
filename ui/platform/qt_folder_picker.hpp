#pragma once
// The system's folder browser. It starts on the card where that is the obvious place
// (PickerStartFolder) and, while cards are inserted, offers each of them in its side bar; that
// side bar is Qt's own folder dialog, so with cards inserted the picker uses it instead of the
// system's. The cards are those of the last look: opening the dialog never waits on a card.
// The dialog opens over the window it belongs to (OwnerWindow).

#include <QList>
#include <QUrl>
#include <vector>

#include "common/services/card_presence.hpp"
#include "common/services/folder_picker.hpp"

namespace quorvel {

class QtFolderPicker final : public FolderPicker {
  public:
    explicit QtFolderPicker(const CardPresence& cards = NoCardsListed());
    std::optional<std::u16string> PickFolder(const std::u16string& startFolder,
                                             std::u16string_view title = {}) override;

  private:
    const CardPresence& cards_;
};

// The places of the dialog's side bar: its own, then every card not among them.
QList<QUrl> SidebarPlaces(QList<QUrl> standard, const std::vector<RemovableVolume>& cards);

}  // namespace quorvel
