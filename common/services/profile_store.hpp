#pragma once
// The choice of a profile to save or to open, through the desktop's file
// dialog, and the one question of the save flow.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

class ProfileStore {
  public:
    virtual ~ProfileStore() = default;
    // The file to write, chosen starting at suggestedPath; nothing when cancelled. A file that
    // exists is not asked about here: what saving into it does is the caller's question.
    virtual std::optional<std::u16string> PickFileToSave(const std::u16string& suggestedPath) = 0;
    // The file to read, chosen starting at startPath, in a dialog with this title (the
    // toolkit's own when empty); nothing when cancelled.
    virtual std::optional<std::u16string> PickFileToOpen(const std::u16string& startPath,
                                                         std::u16string_view title = {}) = 0;
    // A yes/no question; true for yes.
    virtual bool Confirm(std::u16string_view question) = 0;
};

}  // namespace quorvel
