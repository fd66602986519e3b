/*
 * Treats an empty path from the picker like a cancelled choice, so a returned value always holds
 * some text.
 */
#include "common/folder_picker.hpp"

namespace quorvel {

std::optional<std::u16string> PickOutputFolder(FolderPicker& picker,
                                               const std::u16string& currentFolder) {
    auto chosen = picker.PickFolder(currentFolder);
    if (!chosen || chosen->empty()) return std::nullopt;
    return chosen;
}

}  // namespace quorvel
