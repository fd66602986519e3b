// CQuorvelKJMenu, dialog template 149: two free columns, the right one with the block of
// GPS coordinates; Recycle under the SD Cycle text.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KjMenuTemplate() {
    // The coordinate block spans three rows of the grid.
    constexpr CameraCell kCoordinates{CameraCellShape::CoordinateBlock, 0, 0, 0, 0, 3};
    // clang-format off
    // Wider than the other classes: the coordinate block needs room for its captions and
    // the longest direction names.
    static const DialogTemplate layout = BuildCameraTemplate({
        .number = 149, .width = 312, .height = 353, .rowPitch = 19, .frameHeight = 17,
        .leftColumn = 137,
        .rows = {
            // left: frame, label, value(s)            right: frame, label, value(s)
            {Choice(0, 1004, 1013),                    Choice(0, 1005, 1014)},                  // Mode | Image Size
            {Choice(0, 1006, 1015),                    Choice(0, 1007, 1016)},                  // Video Size | Picture No.
            {Choice(0, 1011, 1026),                    Choice(0, 1010, 1027)},                  // Time Stamp | Sense Level
            {NumberWithUnit(0, 1008, 1002, 1144),      kCoordinates},                           // Video Length | Coordinate
            {UnitAndNumber(0, 1009, 1029, 1003),       Empty()},                                // Interval
            {Choice(0, 1043, 1044),                    Empty()},                                // Date Format
            {Choice(0, 1050, 1081),                    Choice(0, 1136, 1028)},                  // Recycle | Side PIR
        },
        .rowShift = {},
        //         label switch start  hour   min    stop   hour   min    captions Hour Min Hour Min
        .timer1 = {1019, 1025, 1059, 1017, 1022, 1060, 1023, 1024, {1118, 1122, 1120, 1123}},
        .timer2 = {1041, 1048, 1061, 1042, 1045, 1063, 1046, 1047, {1119, 1124, 1121, 1125}},
        //              title  Dir.  Degree Min   Sec        label  dir   deg   min   sec
        .coordinates = {1080, {1076, 1077, 1078, 1079}, {1054, 1055, 1056, 1058, 1071},
                                                        {1012, 1049, 1051, 1052, 1053}},
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
