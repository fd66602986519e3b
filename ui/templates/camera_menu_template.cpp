// CQuorvelCameraMenu, dialog template 129: the generic camera menu editor.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& CameraMenuTemplate() {
    // clang-format off
    static const DialogTemplate layout = BuildCameraTemplate({
        .number = 129, .width = 288, .height = 348, .rowPitch = 26, .frameHeight = 23, .leftColumn = 0,
        .rows = {
            // left: frame, label, value(s)            right: frame, label, value(s)
            {Choice(1065, 1004, 1013),                 Choice(1066, 1005, 1014)},               // Mode | Image Size
            {Choice(1067, 1006, 1015),                 Choice(1068, 1007, 1016)},               // Video Size | Picture No.
            {Choice(1069, 1011, 1026),                 Choice(1070, 1010, 1027)},               // Time Stamp | Sense Level
            {Choice(1071, 1012, 1028),                 NumberWithUnit(1072, 1008, 1002, 1144)}, // Side PIR | Video Length
            {UnitAndNumber(1073, 1009, 1029, 1003),    Choice(1075, 1043, 1044)},               // Interval | Date Format
        },
        .rowShift = {},
        //         label switch start  hour   min    stop   hour   min    captions Hour Min Hour Min
        .timer1 = {1019, 1025, 1059, 1017, 1022, 1060, 1023, 1024, {1118, 1122, 1120, 1123}},
        .timer2 = {1041, 1048, 1061, 1042, 1045, 1063, 1046, 1047, {1119, 1124, 1121, 1125}},
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
