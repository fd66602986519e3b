// The geometry of each camera menu class; BuildCameraTemplate (camera_layout.cpp) lays it out.

#include "ui/templates/camera_layout.hpp"

namespace quorvel {

namespace {

using C = CameraEditorClass;

// clang-format off
constexpr CameraLayout kCameraLayouts[] = {
    // editor                 width  rowPitch  frameHeight  leftColumn  coordinateRows
    // The generic camera menu editor.
    {C::CQuorvelCameraMenu,    288,    17,        15,           0,          1},
    // Beep Sound and SD Cycle, and a PIR DIR REC row that is never shown.
    {C::CQuorvelKBMenu,        284,    17,        15,           0,          1},
    // No Side PIR; Date Format alone in the last row.
    {C::CQuorvelKDMenu,        288,    17,        15,           0,          1},
    // SD Cycle and Beep Sound instead of Side PIR; the second timer on the ids of the KB class.
    {C::CQuorvelKFMenu,        285,    17,        15,           0,          1},
    // Two free columns, the right one with the block of GPS coordinates (three grid rows);
    // Recycle under the SD Cycle text. Wider than the other classes: the coordinate block
    // needs room for its captions and the longest direction names.
    {C::CQuorvelKJMenu,        320,    17,        15,         137,          3},
    // The Wireless PWD switch and its password field in place of Side PIR.
    {C::CQuorvelKLMenu,        296,    17,        15,         137,          1},
};
// clang-format on

}  // namespace

std::span<const CameraLayout> CameraLayouts() {
    return kCameraLayouts;
}

}  // namespace quorvel
