#include "ui/templates/mail_check_layout.hpp"

#include "app/mail_check_window.hpp"
#include "common/dialog/control.hpp"

namespace quorvel {

DialogTemplate MailCheckLayout() {
    // clang-format off
    return DialogTemplate{
        .number = kMailCheckTemplate, .width = 280, .height = 176,
        .places = {
            // id                x    y    w    h
            {kMailCheckLimits, {  7,   6, 266,  26}},  // what the check cannot know
            {kMailCheckSteps,  {  7,  35, 266, 112}},  // the steps, a line or two each
            {kMailCheckStatus, {  7, 153, 148,  18}},  // "Checking...", then the summary
            {kMailCheckCancel, {160, 155,  54,  14}},  // Cancel
            {kMailCheckClose,  {219, 155,  54,  14}},  // Close
        },
    };
    // clang-format on
}

}  // namespace quorvel
