#include "common/folder_picker.hpp"

#include "common/output_path.hpp"

namespace quorvel {

std::u16string PickOutputFolder(FolderPicker& picker, const std::u16string& currentFolder) {
    auto chosen = picker.PickFolder(currentFolder);
    if (!chosen || chosen->empty()) return DefaultOutputFolder();
    return *chosen;
}

}  // namespace quorvel
