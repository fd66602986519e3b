#pragma once
// The choice of the output folder.

#include <optional>
#include <string>

namespace quorvel {

class FolderPicker {
  public:
    virtual ~FolderPicker() = default;
    // The chosen file-system folder, or nothing when the user cancelled.
    virtual std::optional<std::u16string> PickFolder(const std::u16string& startFolder) = 0;
};

// Lets the user choose, starting at the current folder. Nothing when the choice was cancelled
// or gave no folder: the caller keeps the folder it has, so a later Generate writes where it
// wrote before. A chosen path is used unchanged.
std::optional<std::u16string> PickOutputFolder(FolderPicker& picker,
                                               const std::u16string& currentFolder);

}  // namespace quorvel
