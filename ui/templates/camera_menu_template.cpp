// CQuorvelCameraMenu, dialog template 129: the generic camera menu editor.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& CameraMenuTemplate() {
    // clang-format off
    static const DialogTemplate layout = BuildCameraTemplate({
        .editor = CameraEditorClass::CQuorvelCameraMenu,
        .width = 288, .rowPitch = 17, .frameHeight = 15, .leftColumn = 0,
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
