#pragma once
// The e-mail account check of the desktop program: quorvel-mail-check, beside the program,
// run as a child process (QProcess, so the window never waits for it). The request goes to its
// standard input, its steps come back line by line; Cancel ends it at once.

#include <QString>
#include <QStringList>

#include "common/services/mail_account_check.hpp"

namespace quorvel {

class ProcessMailCheck : public MailAccountCheck {
  public:
    // The program beside the running one, with no arguments.
    ProcessMailCheck();
    // Another program or arguments (the tests' CA file).
    ProcessMailCheck(QString program, QStringList arguments);

    std::unique_ptr<MailCheckRun> Start(const MailCheckRequest& request) override;

  private:
    QString program_;
    QStringList arguments_;
};

}  // namespace quorvel
