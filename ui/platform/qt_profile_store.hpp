#pragma once
// The system's file dialogs for profiles (*.toml) and a yes/no box, each
// opened over the window it belongs to (OwnerWindow).

#include "common/services/profile_store.hpp"

namespace quorvel {

class QtProfileStore final : public ProfileStore {
  public:
    std::optional<std::u16string> PickFileToSave(const std::u16string& suggestedPath) override;
    std::optional<std::u16string> PickFileToOpen(const std::u16string& startPath,
                                                 std::u16string_view title = {}) override;
    bool Confirm(std::u16string_view question) override;
};

}  // namespace quorvel
