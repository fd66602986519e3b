#pragma once
// What the Default button puts back into a camera editor. Some classes keep values the user
// entered ("kept"); the rest go back to their factory selections.

#include <string_view>

#include "camera/camera_settings.hpp"
#include "catalogue/model_catalogue.hpp"

namespace quorvel {

// The current settings after Default's reset for the class and model. The folder is kept;
// the Wireless PWD password (KL) goes back to the configured default.
CameraSettings FactorySettings(CameraEditorClass editor, int modelIndex,
                               const CameraSettings& current,
                               std::u16string_view defaultWirelessPassword);

}  // namespace quorvel
