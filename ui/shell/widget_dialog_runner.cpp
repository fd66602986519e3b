#include "ui/shell/widget_dialog_runner.hpp"

#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/owner_window.hpp"
#include "ui/templates/dialog_templates.hpp"

namespace quorvel {

void WidgetDialogRunner::RunModal(DialogModel& model, int templateNumber) {
    // The about box opens over the main window; the main window and the editors stand alone
    // (each opens when the window before it has gone).
    DialogWidget dialog(model, TemplateFor(templateNumber), OwnerWindow());
    dialog.exec();
    // A window closed some way the model did not see counts as its close box.
    if (model.IsRunning()) model.UserCancels();
}

}  // namespace quorvel
