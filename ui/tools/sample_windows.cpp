/*
 * Builds a template's model, then its widget, and lends both to a callback for the length of one
 * call.
 */
#include "ui/tools/sample_windows.hpp"

#include <cstdio>
#include <memory>

#include "ui/dialog/dialog_widget.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "ui/tools/sample_dialogs.hpp"

namespace quorvel {

bool ShowSampleWindow(int templateNumber, Language language,
                      const std::function<bool(DialogModel&, DialogWidget&)>& use) {
    SampleRun run(language, SampleModelFor(templateNumber));
    std::unique_ptr<DialogModel> model = run.Open(templateNumber);
    if (!model) {
        std::fprintf(stderr, "no model opens template %d\n", templateNumber);
        return false;
    }
    // Declared after the model it is built on, so it is destroyed first.
    DialogWidget dialog(*model, TemplateFor(templateNumber));
    dialog.show();
    // Both objects die on return, so use must not keep either reference.
    return use(*model, dialog);
}

}  // namespace quorvel
