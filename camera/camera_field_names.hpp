#pragma once
// Which captions name each field of a camera editor, for a screen reader: a setting's label,
// and for the time and coordinate fields the row's label, "Start:"/"Stop:" and the caption
// over the field.

#include <vector>

#include "camera/camera_editor_variants.hpp"

namespace quorvel {

struct FieldNames {
    int fieldId;
    std::vector<int> nameIds;  // in reading order
};

std::vector<FieldNames> FieldNamesOf(const CameraVariant& variant);

}  // namespace quorvel
