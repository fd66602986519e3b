#pragma once
// The camera settings of an editor class described by name, for profiles and for
// showing a read-back menu.dat, without repeating the option catalogue.

#include <string_view>
#include <vector>

#include "camera/camera_settings.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/field_description.hpp"

namespace quorvel {

using CameraFieldDescription = FieldDescription<CameraSettings>;

// The fields of a class for a model (the model decides the Image Size and Video Size lists),
// in CameraSettings order. Every kind has getText: choices and numbers give their decimal
// value; serialCharacters is a text of four characters "0".."9", "A".."Z" ("00A9").
std::vector<CameraFieldDescription> CameraFieldsOf(CameraEditorClass editor, int modelIndex);

// The fields of the model's class that the [menu] part of a profile names: all but the output
// folder, which is where the file goes.
std::vector<CameraFieldDescription> MenuFileFieldsOf(int modelIndex);

// The camera classes that have a setting of this name (the output folder aside).
std::vector<CameraEditorClass> CameraClassesWith(std::string_view name);

}  // namespace quorvel
