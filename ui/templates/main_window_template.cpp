// CSetupDlg, dialog template 102: the main window.

#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& MainWindowTemplate() {
    // clang-format off
    static const DialogTemplate layout{
        .number = 102, .width = 252, .height = 126,
        .places = {
            // id      x    y    w    h
            {1082, {  7,   5, 238,  42}},  // frame around the two lists
            {1078, { 14,  13,  70,  13}},  // "Select Language"
            {1080, { 88,  13, 150,  13}},  // language list
            {1079, { 14,  29,  70,  13}},  // "Camera Model"
            {1081, { 88,  29, 150,  13}},  // model list
            {1083, {  7,  50, 238,  26}},  // frame around the setup buttons
            {1000, { 13,  56,  72,  14}},  // "Camera Setup"
            {1001, { 90,  56,  72,  14}},  // "MMS Setup"
            {1002, {167,  56,  72,  14}},  // "Smtp Setup"
            {1076, {  7,  82, 238,  15}},  // "Click here to get the latest updates"
            {1077, { 67, 104, 118,  13}},  // version line, centred in the window
            {  16, {187, 103,  58,  15}},  // "About Setup..." where there is no system menu
        },
    };
    // clang-format on
    return layout;
}

}  // namespace quorvel
