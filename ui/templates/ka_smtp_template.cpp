// CQuorvelKASmtp, dialog template 147: the SMTP editor of most models.

#include "ui/templates/smtp_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KaSmtpTemplate() {
    // clang-format off
    static const DialogTemplate layout = SmtpLayout({
        .number = 147,
        .statusLabel = 0,       .statusList = 0,       // no SMTP Status setting
        .smsRemoteLabel = 1132, .smsRemoteList = 1135,
        .gprsGroup = 1107,      .smsGroup = 1083,
        .phoneLabel = 1114,     .phoneEdit = 1113,
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
