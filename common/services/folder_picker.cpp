/*
 * Asks for the output folder and works out where that choice starts. The card test compares paths
 * part by part as text and never touches the disk, so a card that is gone or slow cannot hold it
 * up.
 */
#include "common/services/folder_picker.hpp"

#include <algorithm>
#include <cwctype>

namespace quorvel {

std::optional<std::u16string> PickOutputFolder(FolderPicker& picker,
                                               const std::u16string& currentFolder,
                                               std::u16string_view title) {
    auto chosen = picker.PickFolder(currentFolder, title);
    // An empty path counts as a cancel, so callers have one case to handle.
    if (!chosen || chosen->empty()) return std::nullopt;
    return chosen;
}

namespace {

namespace fs = std::filesystem;

// The parts of a path, without the empty one a trailing separator leaves.
std::vector<fs::path> PartsOf(const fs::path& path) {
    std::vector<fs::path> parts;
    // Normalizing first resolves "..", so "/media/CAM1/../other" does not count as inside
    // "/media/CAM1".
    for (const fs::path& part : path.lexically_normal()) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

#if defined(_WIN32)
// Drive letters and folder names on a card (FAT) ignore case.
bool SamePart(const fs::path& a, const fs::path& b) {
    const std::wstring x = a.native();
    const std::wstring y = b.native();
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](wchar_t p, wchar_t q) { return std::towupper(p) == std::towupper(q); });
}
#else
bool SamePart(const fs::path& a, const fs::path& b) {
    return a == b;
}
#endif

}  // namespace

bool IsOnCard(const fs::path& folder, const fs::path& cardRoot) {
    const std::vector<fs::path> inside = PartsOf(folder);
    const std::vector<fs::path> root = PartsOf(cardRoot);
    // Whole parts are compared, so "/media/CAM10" is not on "/media/CAM1". An empty root would
    // match every folder, and the size test keeps std::equal from reading past the end of the
    // shorter path.
    return !root.empty() && root.size() <= inside.size() &&
           std::equal(root.begin(), root.end(), inside.begin(), SamePart);
}

std::u16string PickerStartFolder(const std::u16string& currentFolder,
                                 const std::vector<fs::path>& cardRoots) {
    if (cardRoots.size() != 1) return currentFolder;
    if (!currentFolder.empty() && IsOnCard(fs::path(currentFolder), cardRoots.front())) {
        return currentFolder;
    }
    return cardRoots.front().u16string();
}

}  // namespace quorvel
