#pragma once
// The check itself, through libcurl: connect, encrypt where the server offers it, log in, and
// send a short test e-mail or one harmless command.

#include <atomic>
#include <functional>
#include <string>

#include "common/services/mail_account_check.hpp"
#include "mailcheck/request_rules.hpp"

namespace quorvel::mailcheck {

struct CheckOptions {
    // A file of trusted certificate authorities in place of the system's (the tests' own CA).
    std::string caFile;
};

// Runs the check and reports every step through report; the last one ends the check. Stops
// with Cancelled soon after cancelled becomes true.
void RunCheck(const CheckTarget& target, const MailCheckRequest& request,
              const CheckOptions& options, const std::atomic<bool>& cancelled,
              const std::function<void(const MailCheckStep&)>& report);

}  // namespace quorvel::mailcheck
