// CQuorvelKBMenu, dialog template 140: Beep Sound and SD Cycle, and a PIR DIR REC row that is
// never shown; the rows above it spread out into its room.

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KbMenuTemplate() {
    // clang-format off
    static const DialogTemplate layout = BuildCameraTemplate({
        .number = 140, .width = 284, .height = 364, .rowPitch = 20, .frameHeight = 18, .leftColumn = 0,
        .rows = {
            // left: frame, label, value(s)            right: frame, label, value(s)
            {Choice(0, 1004, 1013),                    Choice(0, 1005, 1014)},                  // Mode | Image Size
            {Choice(0, 1006, 1015),                    Choice(0, 1007, 1016)},                  // Video Size | Picture No.
            {Choice(0, 1011, 1026),                    Choice(0, 1010, 1027)},                  // Time Stamp | Sense Level
            {Choice(0, 1012, 1028),                    NumberWithUnit(0, 1008, 1002, 1144)},    // Side PIR | Video Length
            {UnitAndNumber(0, 1009, 1029, 1003),       Choice(0, 1043, 1044)},                  // Interval | Date Format
            {Choice(0, 1041, 1042),                    Choice(0, 1045, 1046)},                  // Beep Sound | SD Cycle
            {Choice(1077, 1053, 1054),                 Empty()},                                // PIR DIR REC, hidden
        },
        // Row r moves down by 10 + 4r pixels of the 8-point dialog font (13 pixels to 8 units).
        .rowShift = {6, 9, 11, 14, 16, 18},
        //         label switch start  hour   min    stop   hour   min    captions Hour Min Hour Min
        .timer1 = {1019, 1025, 1059, 1017, 1022, 1060, 1023, 1024, {1118, 1122, 1119, 1123}},
        .timer2 = {1047, 1052, 1061, 1048, 1049, 1063, 1050, 1051, {1121, 1125, 1120, 1124}},
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
