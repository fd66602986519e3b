#include "ui/templates/mail_check_layout.hpp"

#include "app/mail_check_window.hpp"
#include "common/dialog/control.hpp"

namespace quorvel {

DialogTemplate MailCheckLayout() {
    // clang-format off
    return DialogTemplate{
        .number = kMailCheckTemplate, .width = 372, .height = 186,
        .places = {
            // id                x    y    w    h
            {kMailCheckLimits, {  7,   6, 358,  20}},  // what the check cannot know, two lines
            {kMailCheckSteps,  {  7,  30, 358, 116}},  // the steps, a line or two each
            {kMailCheckStatus, {  7, 150, 358,  12}},  // "Checking...", then the summary
            {kMailCheckCancel, {252, 166,  54,  14}},  // Cancel
            {kMailCheckClose,  {311, 166,  54,  14}},  // Close
        },
    };
    // clang-format on
}

}  // namespace quorvel
