/*
 * Finds a control's place by a linear scan in which the first match wins.
 */
#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

const ControlPlace* DialogTemplate::Find(int id) const {
    for (const ControlPlace& place : places) {
        if (place.id == id) return &place;
    }
    return nullptr;
}

}  // namespace quorvel
