#pragma once
// Which captions name each field of a camera editor, for a screen reader: a setting's label,
// and for the time and coordinate fields the row's label, "Start:"/"Stop:" and the caption
// over the field. A field beside a list is also named by the list's entry ("Interval Min"),
// the serial number's characters by their place. The folder field has no caption: the
// editor names it itself.

#include <vector>

#include "camera/camera_editor_variants.hpp"

namespace quorvel {

struct FieldNames {
    int fieldId;
    std::vector<int> nameIds;  // in reading order
    int position = 0;          // the n-th of a row of fields under one label; 0 for none
};

std::vector<FieldNames> FieldNamesOf(const CameraVariant& variant);

}  // namespace quorvel
