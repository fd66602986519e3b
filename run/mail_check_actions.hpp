#pragma once
// "Test e-mail account..." of the SMTP editors. The editor checks its fields as Generate
// does and hands the account over; asking whether to send a test e-mail and showing the steps
// in a window of their own is decided above the editors and handed in through EditorContext.

#include "common/services/mail_account_check.hpp"

namespace quorvel {

class MailCheckActions {
  public:
    virtual ~MailCheckActions() = default;
    // Asks whether to send a test e-mail to the recipient or only to log in, then runs the
    // check and shows its steps; returns when the user has closed its window.
    virtual void CheckAccount(const MailCheckRequest& account) = 0;
};

}  // namespace quorvel
