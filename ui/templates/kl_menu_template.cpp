// CQuorvelKLMenu, dialog template 163: the Wireless PWD switch and its password field in
// place of Side PIR.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KlMenuTemplate() {
    // clang-format off
    static const DialogTemplate layout = BuildCameraTemplate({
        .editor = CameraEditorClass::CQuorvelKLMenu,
        .width = 296, .rowPitch = 17, .frameHeight = 15,
        .leftColumn = 137,
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
