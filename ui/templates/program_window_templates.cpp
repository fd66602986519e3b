#include "ui/templates/program_window_templates.hpp"

#include "app/about_box_model.hpp"
#include "app/main_window_model.hpp"
#include "common/dialog/control.hpp"

namespace quorvel {

DialogTemplate AboutBoxLayout() {
    // clang-format off
    return DialogTemplate{
        .number = kAboutBoxTemplate, .width = 230, .height = 72,
        .places = {
            // id                      x    y    w    h
            {kAboutYearLine,          { 10,  10, 160,  10}},  // program, version and year
            {kAboutWebAddress,        { 10,  24, 160,  10}},  // the maker's web address
            {kAboutConfiguredAddends, { 10,  38, 212,  28}},  // configured check addends, if any
            {kIdOk,                   {178,   8,  44,  14}},  // OK
        },
    };
    // clang-format on
}

DialogTemplate MainWindowLayout() {
    // clang-format off
    return DialogTemplate{
        .number = kMainWindowTemplate, .width = 252, .height = 206,
        .places = {
            // id                   x    y    w    h
            {kListsFrame,          {  7,   5, 238,  42}},  // frame around the two lists
            {kSelectLanguageLabel, { 14,  13,  70,  13}},  // "Select Language"
            {kLanguageList,        { 88,  13, 150,  13}},  // language list
            {kCameraModelLabel,    { 14,  29,  70,  13}},  // "Camera Model"
            {kModelList,           { 88,  29, 150,  13}},  // model list
            {kButtonsFrame,        {  7,  50, 238,  44}},  // frame around the buttons
            {kCameraSetupButton,   { 13,  56,  72,  14}},  // "Camera Setup"
            {kMmsSetupButton,      { 90,  56,  72,  14}},  // "MMS Setup"
            {kSmtpSetupButton,     {167,  56,  72,  14}},  // "Smtp Setup"
            {kApplyProfileButton,  { 13,  74, 226,  14}},  // "Apply profile to card..."
            {kCardsFrame,          {  7,  98, 238,  60}},  // "Memory cards"
            {kCardList,            { 13, 109, 226,  44}},  // the cards mounted, a few lines each
            {kUpdatesLinkButton,   {  7, 162, 238,  15}},  // "Click here to get the latest updates"
            {kVersionLine,         { 73, 184, 106,  13}},  // version line, centred in the window
            {kAboutEntry,          {181, 183,  64,  15}},  // "About..." where there is no system menu
        },
    };
    // clang-format on
}

}  // namespace quorvel
