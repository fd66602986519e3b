#pragma once
// Test e-mail account... of the SMTP editors: asks whether to send a test e-mail to the
// recipient or only to log in, then shows the check's steps in its window.

#include "run/app_state.hpp"
#include "run/mail_check_actions.hpp"

namespace quorvel {

class DialogRunner;
class MessageSink;
class ProfileStore;

struct MailCheckServices {
    AppState& app;
    MessageSink& messages;
    ProfileStore& questions;  // its yes/no question
    DialogRunner& runner;
    MailAccountCheck& checks;
};

class MailCheckFlow : public MailCheckActions {
  public:
    explicit MailCheckFlow(MailCheckServices services) : services_(services) {}
    void CheckAccount(const MailCheckRequest& account) override;

  private:
    MailCheckServices services_;
};

}  // namespace quorvel
