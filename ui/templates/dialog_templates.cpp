/*
 * Gathers the layouts of the program's dialogs into one list and answers lookups in it by template
 * number. EveryTemplate() builds the list on its first call and keeps it; TemplateFor() searches
 * it from the front, and TemplateNumbers() copies the numbers out once, in the same order. A
 * layout added to that list is therefore found and listed without further changes.
 */
#include "ui/templates/dialog_templates.hpp"

#include <vector>

#include "ui/templates/camera_layout.hpp"
#include "ui/templates/mail_check_layout.hpp"
#include "ui/templates/mms_layout.hpp"
#include "ui/templates/program_window_templates.hpp"
#include "ui/templates/smtp_layout.hpp"

namespace quorvel {

namespace {

constexpr MmsEditorClass kMmsEditors[] = {
    MmsEditorClass::CQuorvelMMS,    // most models
    MmsEditorClass::CQuorvelKBMMS,  // the KB family
};

constexpr SmtpEditorClass kSmtpEditors[] = {
    SmtpEditorClass::CQuorvelKASmtp,  // most models
    SmtpEditorClass::CQuorvelKBSmtp,  // the KB family, with SMTP Status
};

const std::vector<DialogTemplate>& EveryTemplate() {
    // Stays const once built: TemplateFor() hands out references to its elements, and a later
    // push_back could move them.
    static const std::vector<DialogTemplate> all = [] {
        std::vector<DialogTemplate> layouts{AboutBoxLayout(), MainWindowLayout()};
        for (const CameraLayout& camera : CameraLayouts()) {
            layouts.push_back(BuildCameraTemplate(camera));
        }
        for (const MmsEditorClass mms : kMmsEditors) layouts.push_back(MmsLayout(mms));
        for (const SmtpEditorClass smtp : kSmtpEditors) layouts.push_back(SmtpLayout(smtp));
        layouts.push_back(MailCheckLayout());
        return layouts;
    }();
    return all;
}

}  // namespace

const DialogTemplate& TemplateFor(int templateNumber) {
    for (const DialogTemplate& layout : EveryTemplate()) {
        if (layout.number == templateNumber) return layout;
    }
    // Static because the caller gets a reference, which has to outlive this call.
    static const DialogTemplate kEmpty;
    return kEmpty;
}

std::span<const int> TemplateNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> all;
        for (const DialogTemplate& layout : EveryTemplate()) all.push_back(layout.number);
        return all;
    }();
    return numbers;
}

}  // namespace quorvel
