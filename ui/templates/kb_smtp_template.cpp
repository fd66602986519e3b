// CQuorvelKBSmtp, dialog template 143: the SMTP editor of the KB family, with SMTP Status.

#include "ui/templates/smtp_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KbSmtpTemplate() {
    static const DialogTemplate layout = SmtpLayout(SmtpEditorClass::CQuorvelKBSmtp);
    return layout;
}

}  // namespace quorvel
