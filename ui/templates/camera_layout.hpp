#pragma once
// The shared layout of the six camera menu dialogs: a grid of settings in two columns, each
// setting in its own frame, then the frames of Set Clock, the two timers, Serial No. and
// Time Lapse, the folder row and the buttons. A dialog's data file names the ids of each
// row; the geometry is worked out here once, so that every class lines up the same way.

#include <array>
#include <vector>

#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

enum class CameraCellShape {
    Empty,
    Choice,           // label, drop-down list
    NumberWithUnit,   // label, number field, unit label ("Video Length" [10] "Sec")
    UnitAndNumber,    // label, unit list, number field ("Interval" [Min] [1])
    SwitchAndField,   // label, switch list, short field ("Wireless PWD" [Off] [9947])
    CoordinateBlock,  // the longitude and latitude rows with their captions
};

// One setting of the grid. A frame id of 0 gets a plain frame that is no control.
struct CameraCell {
    CameraCellShape shape = CameraCellShape::Empty;
    int frame = 0;
    int label = 0;
    int first = 0;
    int second = 0;
    int rowSpan = 1;
};

constexpr CameraCell Empty() {
    return {};
}
constexpr CameraCell Choice(int frame, int label, int list) {
    return {CameraCellShape::Choice, frame, label, list};
}
constexpr CameraCell NumberWithUnit(int frame, int label, int number, int unit) {
    return {CameraCellShape::NumberWithUnit, frame, label, number, unit};
}
constexpr CameraCell UnitAndNumber(int frame, int label, int unitList, int number) {
    return {CameraCellShape::UnitAndNumber, frame, label, unitList, number};
}
constexpr CameraCell SwitchAndField(int frame, int label, int switchList, int field) {
    return {CameraCellShape::SwitchAndField, frame, label, switchList, field};
}

struct CameraGridRow {
    CameraCell left;
    CameraCell right;
};

// The ids of one timer row: label, switch, "Start:" hour minute, "Stop:" hour minute, and
// the Hour/Min captions above the four fields, left to right.
struct CameraTimerRow {
    int label;
    int switchList;
    int startLabel;
    int startHour;
    int startMinute;
    int stopLabel;
    int stopHour;
    int stopMinute;
    std::array<int, 4> captions;
};

// The coordinate block: "Coordinate", the captions "Dir.", "Degree", "Min", "Sec", and one
// row each for longitude and latitude (label, direction, degrees, minutes, seconds).
struct CameraCoordinateBlock {
    int title;
    std::array<int, 4> captions;
    std::array<int, 5> longitude;
    std::array<int, 5> latitude;
};

struct CameraLayout {
    int number;
    int width;  // dialog units
    int height;
    int rowPitch;     // from one grid row to the next
    int frameHeight;  // of one setting's frame
    int leftColumn;   // width of the left column's frames; 0 for half the dialog
    std::vector<CameraGridRow> rows;
    // Dialog units each grid row moves down (the KB rows spread into a hidden row's room).
    std::vector<int> rowShift;
    CameraTimerRow timer1;
    CameraTimerRow timer2;
    CameraCoordinateBlock coordinates{};  // KJ only
};

DialogTemplate BuildCameraTemplate(const CameraLayout& layout);

}  // namespace quorvel
