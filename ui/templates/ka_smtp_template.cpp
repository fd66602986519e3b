// CQuorvelKASmtp, dialog template 147: the SMTP editor of most models.

#include "ui/templates/smtp_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KaSmtpTemplate() {
    static const DialogTemplate layout = SmtpLayout(SmtpEditorClass::CQuorvelKASmtp);
    return layout;
}

}  // namespace quorvel
