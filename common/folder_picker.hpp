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

// Lets the user choose; a cancelled choice gives the default output folder, even when
// another folder had been chosen before. The path is used unchanged.
std::u16string PickOutputFolder(FolderPicker& picker, const std::u16string& currentFolder);

}  // namespace quorvel
