// CQuorvelKJMenu, dialog template 149: two free columns, the right one with the block of
// GPS coordinates; Recycle under the SD Cycle text.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KjMenuTemplate() {
    // clang-format off
    // Wider than the other classes: the coordinate block needs room for its captions and
    // the longest direction names.
    static const DialogTemplate layout = BuildCameraTemplate({
        .editor = CameraEditorClass::CQuorvelKJMenu,
        .width = 320, .rowPitch = 17, .frameHeight = 15,
        .leftColumn = 137,
        .coordinateRows = 3,  // the coordinate block
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
