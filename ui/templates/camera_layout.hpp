#pragma once
// The shared layout of the six camera menu dialogs: a grid of settings in two columns, each
// setting in its own frame, then the frames of Set Clock, the two timers, Serial No. and
// Time Lapse, the folder row and the buttons. The ids and the order of the settings come
// from the core's class tables; the geometry is worked out here once, so that every class
// lines up the same way.

#include <span>

#include "catalogue/model_catalogue.hpp"
#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

// The geometry of one class; its controls and their ids come from the class's table in the
// core.
struct CameraLayout {
    CameraEditorClass editor;
    int width;               // dialog units; the height follows from the rows
    int rowPitch;            // from one grid row to the next
    int frameHeight;         // of one setting's frame
    int leftColumn;          // width of the left column's frames; 0 for half the dialog
    int coordinateRows = 1;  // grid rows the KJ coordinate block spans
};

DialogTemplate BuildCameraTemplate(const CameraLayout& layout);

// One row per camera menu class (camera_templates.cpp).
std::span<const CameraLayout> CameraLayouts();

}  // namespace quorvel
