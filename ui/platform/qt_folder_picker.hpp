#pragma once
// The system's folder browser.

#include "common/folder_picker.hpp"

namespace quorvel {

class QtFolderPicker final : public FolderPicker {
  public:
    std::optional<std::u16string> PickFolder(const std::u16string& startFolder) override;
};

}  // namespace quorvel
