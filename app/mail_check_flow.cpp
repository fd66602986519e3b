/*
 * Gets the yes/no answer before the check is started, then shows the check in a modal window that
 * owns the run.
 */
#include "app/mail_check_flow.hpp"

#include "app/mail_check_window.hpp"
#include "common/mail_check_texts.hpp"
#include "common/services/dialog_runner.hpp"
#include "common/services/profile_store.hpp"

namespace quorvel {

void MailCheckFlow::CheckAccount(const MailCheckRequest& account) {
    const Language language = services_.app.messageLanguage();
    // The account is const, so the answer overwrites sendTestMail in a copy.
    MailCheckRequest request = account;
    request.sendTestMail =
        services_.questions.Confirm(MailCheckQuestion(account.recipientEmail, language));
    MailCheckWindow window(services_.messages, language, services_.checks.Start(request));
    services_.runner.RunModal(window, kMailCheckTemplate);
}

}  // namespace quorvel
