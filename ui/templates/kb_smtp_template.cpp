// CQuorvelKBSmtp, dialog template 143: the SMTP editor of the KB family, with SMTP Status.

#include "ui/templates/smtp_layout.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& KbSmtpTemplate() {
    // clang-format off
    static const DialogTemplate layout = SmtpLayout({
        .number = 143,
        .statusLabel = 1113,    .statusList = 1114,
        .smsRemoteLabel = 1107, .smsRemoteList = 1115,
        .gprsGroup = 1146,      .smsGroup = 1147,
        .phoneLabel = 1116,     .phoneEdit = 1117,
    });
    // clang-format on
    return layout;
}

}  // namespace quorvel
