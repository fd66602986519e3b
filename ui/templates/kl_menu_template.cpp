// CQuorvelKLMenu, dialog template 163: the Wireless PWD switch and its password field in
// place of Side PIR.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KlMenuTemplate() {
    // clang-format off
    // Wider than the class's original 283 units: the Wireless PWD switch and the four masked
    // digits of the password need the room next to the longest labels.
    static const DialogTemplate layout = BuildCameraTemplate({
        .number = 163, .width = 292, .height = 348, .rowPitch = 26, .frameHeight = 23,
        .leftColumn = 137,
        .rows = {
            // left: frame, label, value(s)            right: frame, label, value(s)
            {Choice(0, 1004, 1013),                    Choice(0, 1005, 1014)},                  // Mode | Image Size
            {Choice(0, 1006, 1015),                    Choice(0, 1007, 1016)},                  // Video Size | Picture No.
            {Choice(0, 1011, 1026),                    Choice(0, 1010, 1027)},                  // Time Stamp | Sense Level
            {NumberWithUnit(0, 1008, 1002, 1144),      SwitchAndField(0, 1012, 1049, 1028)},    // Video Length | Wireless PWD
            {UnitAndNumber(0, 1009, 1029, 1003),       Choice(0, 1043, 1044)},                  // Interval | Date Format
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
