#pragma once
// The layout both MMS editor dialogs share; only the ids of the SMS Remote Control hour list
// and of its label differ between them.

#include "catalogue/model_catalogue.hpp"
#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

DialogTemplate MmsLayout(MmsEditorClass editorClass);

}  // namespace quorvel
