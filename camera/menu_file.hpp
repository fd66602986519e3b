#pragma once
// Generate and Default of every camera editor: menu.dat from the settings into a folder.

#include <string_view>

#include "camera/camera_settings.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/generate_outcome.hpp"
#include "run/editor_context.hpp"

namespace quorvel {

enum class MenuContent {
    Settings,  // Generate: the settings as the editor holds them
    Factory,   // Default: the factory settings, or the fixed factory record where the class has one
};

// Writes menu.dat into folder (settings' own folder is not used) through ctx.files, with the
// captured clock and the program's language and TV mode bytes. Shows nothing: the outcome
// carries the class's message or the file error.
GenerateOutcome GenerateMenuFile(const EditorContext& ctx, const CameraSettings& settings,
                                 CameraEditorClass editor, MenuContent content,
                                 std::u16string_view folder);

}  // namespace quorvel
