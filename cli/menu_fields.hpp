#pragma once
// The settings of menu.dat for a model, as the camera catalogue describes them.

#include <string_view>
#include <vector>

#include "catalogue/model_catalogue.hpp"
#include "camera/camera_settings.hpp"
#include "cli/field_description.hpp"

namespace quorvel::cli {

using MenuField = FieldDescription<CameraSettings>;

// The fields of the model's camera class in CameraSettings order, without the output folder
// (the command line takes it from --out).
std::vector<MenuField> MenuFieldsOf(int model);

// The camera classes that have a setting of this name; empty for a name no class has.
std::vector<CameraEditorClass> CameraClassesWith(std::string_view name);

}  // namespace quorvel::cli
