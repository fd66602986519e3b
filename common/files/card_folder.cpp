/*
 * Picks the folder an editor starts on and refuses a folder whose card is gone. Start folders rest
 * on the cards reported as inserted; the check of a chosen folder first asks which cards were seen
 * during this run, and takes a fresh look only if the folder lies on one of them.
 */
#include "common/files/card_folder.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "common/files/output_path.hpp"
#include "common/pulled_card_texts.hpp"
#include "common/services/folder_picker.hpp"

namespace quorvel {

namespace {

namespace fs = std::filesystem;

bool OnAnyOf(const fs::path& folder, const std::vector<RemovableVolume>& cards) {
    return std::any_of(cards.begin(), cards.end(),
                       [&](const RemovableVolume& card) { return IsOnCard(folder, card.root); });
}

// The card the folder lies on; of cards mounted one inside another, the innermost.
std::optional<RemovableVolume> CardHolding(const fs::path& folder,
                                           const std::vector<RemovableVolume>& cards) {
    std::optional<RemovableVolume> holding;
    for (const RemovableVolume& card : cards) {
        if (!IsOnCard(folder, card.root)) continue;
        // Counts path parts: with cards at /media/a (3 parts) and /media/a/b (4), a folder under
        // /media/a/b gets the second, whichever is listed first. On a tie the earlier card stays.
        if (!holding || std::distance(card.root.begin(), card.root.end()) >
                            std::distance(holding->root.begin(), holding->root.end())) {
            holding = card;
        }
    }
    return holding;
}

std::u16string NameOf(const RemovableVolume& card) {
    if (!card.label.empty()) return card.label;
    if (!card.place.empty()) return card.place;
    return card.root.u16string();
}

}  // namespace

std::u16string EditorStartFolder(const CardPresence& cards, const UserFolders& folders) {
    const std::vector<RemovableVolume> inserted = cards.Inserted();
    // With no card or several, no single card can be chosen, so the start falls back to
    // NoCardFolder.
    if (inserted.size() == 1) return inserted.front().root.u16string();
    return NoCardFolder(folders);
}

std::u16string FolderChoiceStart(std::u16string_view folder, const CardPresence& cards,
                                 const UserFolders& folders) {
    if (IsFullPath(folder)) return std::u16string(folder);
    return EditorStartFolder(cards, folders);
}

Outcome<Done, FolderRefusal> CheckCardInserted(std::u16string_view folder,
                                               const CardPresence& cards, Language language) {
    const fs::path path{std::u16string(folder)};
    const std::optional<RemovableVolume> seen = CardHolding(path, cards.SeenThisRun());
    if (!seen) return {};
    if (OnAnyOf(path, cards.LookNow(kCardCheckWait))) return {};
    // The name comes from the card as remembered, since the fresh look found no card holding the
    // folder.
    return Failed{FolderRefusal{PulledCardMessage(NameOf(*seen), language),
                                std::u16string(PulledCardAdvice(language))}};
}

Outcome<Done, FolderRefusal> CheckEditorFolder(std::u16string_view folder,
                                               const CardPresence& cards, Language language) {
    // The typed text is checked first, so a folder refused there costs no look at the cards; that
    // refusal carries no detail.
    if (auto typed = CheckTypedFolder(folder, language); !typed) {
        return Failed{FolderRefusal{typed.failure(), {}}};
    }
    return CheckCardInserted(folder, cards, language);
}

}  // namespace quorvel
