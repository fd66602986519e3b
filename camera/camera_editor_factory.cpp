/*
 * Builds the same editor type for every model; the caller owns it.
 */
#include "camera/camera_editor_factory.hpp"

namespace quorvel {

std::unique_ptr<DialogModel> OpenCameraEditor(const EditorContext& ctx) {
    return std::make_unique<CameraMenuEditor>(ctx);
}

}  // namespace quorvel
