// CQuorvelKBMenu, dialog template 140: Beep Sound and SD Cycle, and a PIR DIR REC row that is
// never shown; the rows above it spread out into its room.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KbMenuTemplate() {
    // clang-format off
    static const DialogTemplate layout = BuildCameraTemplate({
        .editor = CameraEditorClass::CQuorvelKBMenu,
        .width = 284, .height = 364, .rowPitch = 20, .frameHeight = 18, .leftColumn = 0,
        // Row r moves down by 10 + 4r pixels of the 8-point dialog font (13 pixels to 8 units).
        .rowShift = {6, 9, 11, 14, 16, 18},
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
