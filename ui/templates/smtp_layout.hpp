#pragma once
// The layout both SMTP editor dialogs share. The KB class adds the SMTP Status list and
// numbers a few controls differently.

#include "catalogue/model_catalogue.hpp"
#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

DialogTemplate SmtpLayout(SmtpEditorClass editorClass);

}  // namespace quorvel
