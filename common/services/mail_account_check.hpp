#pragma once
// Checks an e-mail account from the computer: the server's name, the port, the encryption the
// server offers and the sender's login, and on request a short test e-mail to the recipient.
// The check runs apart from the window (a program of its own, quorvel-mail-check) and reports
// each step it reaches, in order; the front ends word the steps.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The settings the check takes, as the SMTP editor and a profile hold them.
struct MailCheckRequest {
    std::u16string server;
    std::u16string port;  // as typed
    std::u16string senderEmail;
    std::u16string senderPassword;  // handed to the check on its standard input, never shown
    std::u16string recipientEmail;
    bool sendTestMail = false;
};

// A step the check reached, or why it stopped.
enum class MailCheckReason {
    // Steps on the way; the check goes on.
    NameResolved,   // detail: the address
    Connected,      // detail: address and port
    ImplicitTls,    // the whole connection is encrypted (port 465)
    StartTls,       // the server offered STARTTLS and the connection is now encrypted
    NoEncryption,   // the server offers no encryption: the password travels readable
    LoginAccepted,  // reply: the server's own
    NoLoginAsked,   // the server asked for no login at all
    // The end of a check that passed.
    AccountUsable,     // login only: nothing more to try
    TestMailAccepted,  // reply: the server's own
    // The end of a check that failed.
    ServerNameInvalid,   // not a host name or address: nothing was tried
    PortInvalid,         // not a number 1..65535: nothing was tried
    AddressInvalid,      // the sender or recipient cannot be sent to as written
    NameNotFound,        // no address for the server name
    PortClosed,          // the server refused a connection on the port
    TimedOut,            // no answer within the time limit
    LineDropped,         // the server ended the connection
    CertificateInvalid,  // detail: why the certificate is not valid for the server
    EncryptionFailed,    // detail: the encryption could not be set up
    LoginRefused,        // reply: the server's own
    SenderRefused,       // reply: the server's own
    RecipientRefused,    // reply: the server's own
    Cancelled,
    CheckFailed,       // detail: the network library's own (English) words
    CheckUnavailable,  // the check program could not be started
};

struct MailCheckStep {
    MailCheckReason reason;
    std::string detail;  // the server's reply or the detail above, UTF-8; may be empty

    bool operator==(const MailCheckStep&) const = default;
};

// Whether the check ends with this step, and whether it passed.
bool EndsMailCheck(MailCheckReason reason);
bool PassesMailCheck(MailCheckReason reason);

// One check as it runs.
class MailCheckRun {
  public:
    virtual ~MailCheckRun() = default;
    // The steps reported since the last call, in order; never waits.
    virtual std::vector<MailCheckStep> TakeSteps() = 0;
    // True once the check has ended and every step was taken.
    virtual bool Ended() const = 0;
    // Ends the check at once; a Cancelled step follows.
    virtual void Cancel() = 0;
};

class MailAccountCheck {
  public:
    virtual ~MailAccountCheck() = default;
    // Starts a check and returns at once.
    virtual std::unique_ptr<MailCheckRun> Start(const MailCheckRequest& request) = 0;
};

}  // namespace quorvel
