#pragma once

#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

// The window of "Test e-mail account...".
DialogTemplate MailCheckLayout();

}  // namespace quorvel
