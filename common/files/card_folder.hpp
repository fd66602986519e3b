#pragma once
// Folders on cards: where an editor opens, and whether a folder on a card can still be
// written. A card pulled out leaves its mount folder behind on some systems; a file written
// there lands on the computer's own disk while the camera never sees it.

#include <chrono>
#include <string>
#include <string_view>

#include "common/files/user_folders.hpp"
#include "common/language.hpp"
#include "common/outcome.hpp"
#include "common/services/card_presence.hpp"

namespace quorvel {

// How long a check before writing waits for a fresh look at the cards; past it the last
// look counts.
inline constexpr std::chrono::milliseconds kCardCheckWait{500};

// The folder an editor opens on: the card when exactly one is inserted (at the last look),
// otherwise NoCardFolder(folders). The folder dialog of Apply profile to card starts there too.
std::u16string EditorStartFolder(const CardPresence& cards, const UserFolders& folders);

// Where an editor's folder choice starts: its folder when that is a full path, else where the
// editor opened. A cleared or relative field would start the dialog in whatever folder the
// program runs in (for a program started from its shortcut, the installation folder).
std::u16string FolderChoiceStart(std::u16string_view folder, const CardPresence& cards,
                                 const UserFolders& folders);

// A refused folder's message and, below it, what to do.
struct FolderRefusal {
    std::u16string message;
    std::u16string detail;
};

// Passes a folder that lies on no card seen during this run, or on a card inserted now (the
// same card put back, or another one mounted at its place). Refuses a folder on a card seen
// this run that is no longer mounted, naming the card. Looks afresh (kCardCheckWait at most)
// only for a folder on a card.
Outcome<Done, FolderRefusal> CheckCardInserted(std::u16string_view folder,
                                               const CardPresence& cards, Language language);

// An editor's folder before Generate, Default and Read: CheckTypedFolder, then
// CheckCardInserted.
Outcome<Done, FolderRefusal> CheckEditorFolder(std::u16string_view folder,
                                               const CardPresence& cards, Language language);

}  // namespace quorvel
