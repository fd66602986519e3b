/*
 * Creates the MMS editor dialog, with the editor class picked by the application's current model
 * index.
 */
#include "mms/mms_editor_factory.hpp"

#include "catalogue/model_catalogue.hpp"
#include "mms/mms_editor.hpp"

namespace quorvel {

std::unique_ptr<DialogModel> OpenMmsEditor(const EditorContext& ctx) {
    return std::make_unique<MmsEditor>(ctx, MmsEditorFor(ctx.app.modelIndex()));
}

}  // namespace quorvel
