#pragma once
// The SMTP editor of the current model.

#include <memory>

#include "catalogue/editor_context.hpp"
#include "common/dialog/dialog_model.hpp"

namespace quorvel {

std::unique_ptr<DialogModel> OpenSmtpEditor(const EditorContext& ctx);

}  // namespace quorvel
