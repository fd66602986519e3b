#include "ui/templates/mms_layout.hpp"

#include "common/dialog/control.hpp"

namespace quorvel {

DialogTemplate MmsLayout(int number, int smsRemoteLabel, int smsRemoteList) {
    // clang-format off
    return DialogTemplate{
        .number = number, .width = 336, .height = 273,
        .places = {
            // id                 x    y    w    h
            {1058,           {  5,   3, 326, 222}},  // "MMS", around everything but the buttons
            // Sending
            {1039,           { 15,  19,  68,  13}},  // "MMS Mode"
            {1041,           { 85,  19,  80,  13}},  // Auto / Manual
            {1040,           {171,  19,  68,  13}},  // "MMS Status"
            {1042,           {241,  19,  80,  13}},  // what is sent
            {1059,           { 15,  35,  68,  13}},  // "Picture No./ day"
            {1074,           { 85,  35,  24,  13}},  // pictures per day
            {1075,           {113,  35, 150,  13}},  // "Note: 0 = Unlimited"
            {1043,           { 15,  51,  68,  13}},  // "Country"
            {1045,           { 85,  51,  80,  13}},  // country list
            {1044,           {171,  51,  68,  13}},  // "Operator"
            {1046,           {241,  51,  80,  13}},  // operator list
            {smsRemoteLabel, { 15,  67,  68,  13}},  // "SMS Remote Control"
            {smsRemoteList,  { 85,  67,  46,  13}},  // hour, or Off
            {1085,           {133,  67,  10,  13}},  // "H"
            // Connection: the connection type stands as the caption of the APN field
            {1056,           { 15,  94,  44,  13}},  // APN / CSD
            {1003,           { 85,  94,  80,  13}},  // APN
            {1047,           {171,  94,  68,  13}},  // "URL"
            {1002,           {241,  94,  80,  13}},  // URL
            {1048,           { 15, 110,  68,  13}},  // "Gateway"
            {1004,           { 85, 110,  80,  13}},  // gateway
            {1049,           {171, 110,  68,  13}},  // "Port"
            {1005,           {241, 110,  80,  13}},  // port
            {1052,           { 15, 126,  68,  13}},  // "Account"
            {1008,           { 85, 126,  80,  13}},  // account
            {1053,           {171, 126,  68,  13}},  // "Password"
            {1009,           {241, 126,  80,  13}},  // password
            // Recipients
            {1050,           { 15, 152,  68,  13}},  // "Phone No"
            {1006,           { 85, 152,  80,  13}},  // phone 1
            {1060,           {171, 152,  80,  13}},  // Domestic / International
            {1051,           { 15, 168,  68,  13}},  // "Email"
            {1007,           { 85, 168, 236,  13}},  // e-mail address
            {1054,           { 15, 184,  68,  13}},  // "Phone or Email"
            {1010,           { 85, 184, 236,  13}},  // phone 2
            {1055,           { 15, 200,  68,  13}},  // "Phone or Email"
            {1011,           { 85, 200, 236,  13}},  // phone 3
            // Output
            {1057,           {  5, 230,  78,  15}},  // "Select"
            {1012,           { 85, 231, 246,  13}},  // output folder
            {kIdRead,        { 28, 252,  64,  14}},  // "Read"
            {   1,           {100, 252,  64,  14}},  // "Generate", the default button
            {   2,           {172, 252,  64,  14}},  // "Exit"
        },
        .texts = {},
        .frames = {
            { 10,  14, 316,  72},  // sending
            { 10,  89, 316,  55},  // connection
            { 10, 147, 316,  71},  // recipients
        },
    };
    // clang-format on
}

}  // namespace quorvel
