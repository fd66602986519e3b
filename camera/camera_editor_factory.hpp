#pragma once
// Opens the camera menu editor of the current model's class.

#include <memory>

#include "camera/camera_menu_editor.hpp"
#include "catalogue/editor_context.hpp"
#include "common/dialog/dialog_model.hpp"

namespace quorvel {

std::unique_ptr<DialogModel> OpenCameraEditor(const EditorContext& ctx);

}  // namespace quorvel
