#pragma once
// The MMS editor of the current model.

#include <memory>

#include "catalogue/editor_context.hpp"
#include "common/dialog/dialog_model.hpp"

namespace quorvel {

std::unique_ptr<DialogModel> OpenMmsEditor(const EditorContext& ctx);

}  // namespace quorvel
