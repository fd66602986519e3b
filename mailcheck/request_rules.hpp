#pragma once
// What the check refuses before it sends anything: a server name or an address that would
// change what the connection does (a URL's "/" or "@", a line end in an SMTP command), and a
// port that is no port.

#include <optional>
#include <string>

#include "common/services/mail_account_check.hpp"

namespace quorvel::mailcheck {

// The request's values as the check uses them.
struct CheckTarget {
    std::string host;  // as it goes into the URL: an IPv6 address in brackets
    int port = 0;
    std::string sender;
    std::string recipient;
};

// The target, or the step that refuses the request.
struct TargetOrRefusal {
    std::optional<CheckTarget> target;
    MailCheckReason refusal = MailCheckReason::CheckFailed;
};

TargetOrRefusal CheckRequest(const MailCheckRequest& request);

}  // namespace quorvel::mailcheck
