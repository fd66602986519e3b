// CQuorvelKFMenu, dialog template 157: SD Cycle and Beep Sound instead of Side PIR; the
// second timer on the ids of the KB class.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KfMenuTemplate() {
    // clang-format off
    static const DialogTemplate layout = BuildCameraTemplate({
        .editor = CameraEditorClass::CQuorvelKFMenu,
        .width = 285, .rowPitch = 17, .frameHeight = 15, .leftColumn = 0,
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
