/*
 * Builds the SMTP editor of the class that SmtpEditorFor gives for the current model.
 */
#include "smtp/smtp_editor_factory.hpp"

#include "catalogue/model_catalogue.hpp"
#include "smtp/smtp_editor.hpp"

namespace quorvel {

std::unique_ptr<DialogModel> OpenSmtpEditor(const EditorContext& ctx) {
    return std::make_unique<SmtpEditor>(ctx, SmtpEditorFor(ctx.app.modelIndex()));
}

}  // namespace quorvel
