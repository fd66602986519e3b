#include "ui/templates/smtp_layout.hpp"

#include "common/dialog/control.hpp"

namespace quorvel {

DialogTemplate SmtpLayout(const SmtpLayoutIds& ids) {
    // clang-format off
    DialogTemplate layout{
        .number = ids.number, .width = 336, .height = 255,
        .places = {
            // id                     x    y    w    h
            {1094,               {  5,   4, 326,  21}},  // frame: mode
            {1086,               { 10,   8,  68,  13}},  // "Smtp Mode"
            {1087,               { 80,   8,  80,  13}},  // Auto / Manual
            {1095,               {  5,  27, 326,  21}},  // frame: pictures per day
            {1089,               { 10,  31,  68,  13}},  // "Picture No./ day"
            {1002,               { 80,  31,  24,  13}},  // pictures per day
            {1090,               {108,  31, 150,  13}},  // "Note: 0 = Unlimited"
            {1096,               {  5,  50, 326,  21}},  // frame: country and operator
            {1091,               { 10,  54,  68,  13}},  // "Country"
            {1088,               { 80,  54,  80,  13}},  // country list
            {1092,               {171,  54,  68,  13}},  // "Operator"
            {1093,               {241,  54,  85,  13}},  // operator list
            {1131,               {  5,  73, 326,  21}},  // frame: SMS remote control
            {ids.smsRemoteLabel, { 10,  77,  68,  13}},  // "SMS Remote Control"
            {ids.smsRemoteList,  { 80,  77,  46,  13}},  // hour, or Off
            {1085,               {128,  77,  10,  13}},  // "H"
            // GPRS access, left
            {ids.gprsGroup,      {  5,  97, 161,  77}},  // "GPRS Setting"
            {1097,               { 10, 108,  68,  13}},  // "APN"
            {1003,               { 80, 108,  81,  13}},  // APN
            {1098,               { 10, 124,  68,  13}},  // "Account"
            {1004,               { 80, 124,  81,  13}},  // account
            {1099,               { 10, 140,  68,  13}},  // "Password"
            {1005,               { 80, 140,  81,  13}},  // password
            // The sending account, right
            {1104,               {170,  97, 161,  77}},  // "Sender"
            {1100,               {175, 108,  68,  13}},  // "Smtp Server"
            {1006,               {245, 108,  81,  13}},  // server
            {1101,               {175, 124,  68,  13}},  // "Port"
            {1007,               {245, 124,  81,  13}},  // port
            {1103,               {175, 140,  68,  13}},  // "Sender Email"
            {1009,               {245, 140,  81,  13}},  // sender address
            {1102,               {175, 156,  68,  13}},  // "Password"
            {1008,               {245, 156,  81,  13}},  // sender password
            // Recipient and SMS
            {1105,               {  5, 177, 161,  30}},  // "Recipients"
            {1106,               { 10, 189,  68,  13}},  // "Email 01"
            {1012,               { 80, 189,  81,  13}},  // recipient address
            {ids.smsGroup,       {170, 177, 161,  30}},  // "SMS"
            {ids.phoneLabel,     {175, 189,  68,  13}},  // "Phone No"
            {ids.phoneEdit,      {245, 189,  81,  13}},  // phone number
            // Output
            {1111,               {  5, 212,  73,  15}},  // "Select"
            {1017,               { 80, 213, 251,  13}},  // output folder
            {kIdRead,            { 28, 234,  64,  14}},  // "Read"
            {1112,               {100, 234,  64,  14}},  // "Generate"
            {   2,               {172, 234,  64,  14}},  // "Exit"
        },
    };
    if (ids.statusLabel != 0) {
        layout.places.push_back({ids.statusLabel, {171, 8, 68, 13}});  // "Smtp Status"
        layout.places.push_back({ids.statusList,  {241, 8, 85, 13}});  // Off / VGA / SMS
    }
    // clang-format on
    return layout;
}

}  // namespace quorvel
