// CQuorvelKDMenu, dialog template 148: no Side PIR; Date Format alone in the last row.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KdMenuTemplate() {
    // clang-format off
    static const DialogTemplate layout = BuildCameraTemplate({
        .editor = CameraEditorClass::CQuorvelKDMenu,
        .width = 288, .rowPitch = 17, .frameHeight = 15, .leftColumn = 0,
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
