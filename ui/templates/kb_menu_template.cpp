// CQuorvelKBMenu, dialog template 140: Beep Sound and SD Cycle, and a PIR DIR REC row that is
// never shown.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KbMenuTemplate() {
    // clang-format off
    static const DialogTemplate layout = BuildCameraTemplate({
        .editor = CameraEditorClass::CQuorvelKBMenu,
        .width = 284, .rowPitch = 17, .frameHeight = 15, .leftColumn = 0,
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
