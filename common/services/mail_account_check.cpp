#include "common/services/mail_account_check.hpp"

namespace quorvel {

// The reasons after AccountUsable each end a check.
bool EndsMailCheck(MailCheckReason reason) {
    return reason >= MailCheckReason::AccountUsable;
}

bool PassesMailCheck(MailCheckReason reason) {
    return reason == MailCheckReason::AccountUsable || reason == MailCheckReason::TestMailAccepted;
}

}  // namespace quorvel
