#pragma once
// Everything a user sees of a dialog's controls, to show that an action changed nothing.

#include <string>
#include <vector>

#include "common/dialog/dialog_model.hpp"

namespace quorvel::testing {

struct ControlState {
    int id;
    std::u16string text;
    std::vector<std::u16string> items;
    int selection;
    bool readOnly;
    bool enabled;
    bool operator==(const ControlState&) const = default;
};

inline std::vector<ControlState> Snapshot(const DialogModel& dialog) {
    std::vector<ControlState> states;
    for (const Control& c : dialog.controls()) {
        states.push_back({c.id, c.text, c.items, c.selection, c.readOnly, c.enabled});
    }
    return states;
}

}  // namespace quorvel::testing
