#pragma once
// The choice of the output folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class FolderPicker {
  public:
    virtual ~FolderPicker() = default;
    // The chosen file-system folder, or nothing when the user cancelled. The dialog has this
    // title, or the toolkit's own when it is empty.
    virtual std::optional<std::u16string> PickFolder(const std::u16string& startFolder,
                                                     std::u16string_view title = {}) = 0;
};

// Lets the user choose, starting at the current folder. Nothing when the choice was cancelled
// or gave no folder: the caller keeps the folder it has, so a later Generate writes where it
// wrote before. A chosen path is used unchanged.
std::optional<std::u16string> PickOutputFolder(FolderPicker& picker,
                                               const std::u16string& currentFolder,
                                               std::u16string_view title = {});

// Where a folder choice starts, given the root folders of the cards mounted now. With exactly
// one card, the card, unless the current folder is already on a card. With several cards the
// current folder stays: which card the user wants is no safe guess, and every card is offered
// beside it.
std::u16string PickerStartFolder(const std::u16string& currentFolder,
                                 const std::vector<std::filesystem::path>& cardRoots);

// Whether a folder is a card's root or lies inside it (by its path; nothing is looked up).
bool IsOnCard(const std::filesystem::path& folder, const std::filesystem::path& cardRoot);

}  // namespace quorvel
