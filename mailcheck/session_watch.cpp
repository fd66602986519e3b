/*
 * Turns libcurl's notes and the server's reply lines into the steps of a mail check. TakeNote
 * reports the address tried and the connection, each once. TakeReplyLine collects what the hello
 * reply offers and moves phase_ on at the last line of a reply, from greeting through hello,
 * optional STARTTLS and login to the commands. Each phase decides what the next reply means, so
 * lines must arrive complete and in the order received.
 */
#include "mailcheck/session_watch.hpp"

#include <cctype>
#include <utility>

namespace quorvel::mailcheck {
namespace {

std::string_view WithoutLineEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The capability a line of the hello reply names ("250-STARTTLS" names STARTTLS).
bool Names(std::string_view line, std::string_view capability) {
    // A line needs the code and its separator before anything can be named; substr(4) would throw
    // on a bare "250".
    if (line.size() < 4) return false;
    std::string_view rest = line.substr(4);
    if (rest.size() < capability.size()) return false;
    for (std::size_t i = 0; i < capability.size(); ++i) {
        // Only the received text is raised to upper case, so capability has to be passed in upper
        // case.
        if (std::toupper(static_cast<unsigned char>(rest[i])) != capability[i]) return false;
    }
    // The name must end here: "AUTH LOGIN" and "AUTH=LOGIN" both name AUTH, "AUTHX" does not.
    return rest.size() == capability.size() || rest[capability.size()] == ' ' ||
           rest[capability.size()] == '=';
}

// Returns 0 when the line does not start with three digits, which TakeReplyLine takes as "not a
// reply".
int ReplyCode(std::string_view line) {
    if (line.size() < 3) return 0;
    int code = 0;
    for (int i = 0; i < 3; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) return 0;
        code = code * 10 + (line[i] - '0');
    }
    return code;
}

// "Trying 127.0.0.1:25..." gives "127.0.0.1"; "Trying [::1]:25..." gives "::1".
std::string TriedAddress(std::string_view note) {
    // TakeNote has checked the prefix, so find succeeds and 7 skips exactly "Trying ".
    std::string_view address = note.substr(note.find("Trying ") + 7);
    // The last colon is the one before the port; an IPv6 address has others of its own.
    const std::size_t colon = address.rfind(':');
    if (colon != std::string_view::npos) address = address.substr(0, colon);
    if (address.size() >= 2 && address.front() == '[')
        address = address.substr(1, address.size() - 2);
    return std::string(address);
}

// "Connected to host (127.0.0.1) port 25 (#0)" gives "25".
std::string ConnectedPort(std::string_view note) {
    const std::size_t at = note.find(" port ");
    if (at == std::string_view::npos) return {};
    std::string port;
    for (char c : note.substr(at + 6)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        port += c;
    }
    return port;
}

}  // namespace

SessionWatch::SessionWatch(bool implicitTls, bool sendTestMail, Report report)
    : implicitTls_(implicitTls), sendTestMail_(sendTestMail), report_(std::move(report)) {}

void SessionWatch::Say(MailCheckReason reason, std::string detail) {
    report_(MailCheckStep{reason, std::move(detail)});
}

void SessionWatch::TakeNote(std::string_view note) {
    note = WithoutLineEnd(note);
    while (!note.empty() && note.front() == ' ') note.remove_prefix(1);
    // A host with several addresses can give several of these notes; only the first is reported.
    if (!resolved_ && StartsWith(note, "Trying ")) {
        resolved_ = true;
        Say(MailCheckReason::NameResolved, TriedAddress(note));
    }
    if (!connected_ && StartsWith(note, "Connected to ")) {
        connected_ = true;
        Say(MailCheckReason::Connected, ConnectedPort(note));
    }
}

void SessionWatch::TakeReplyLine(std::string_view received) {
    const std::string_view line = WithoutLineEnd(received);
    const int code = ReplyCode(line);
    if (code == 0) return;
    // Implicit TLS: anything the server says came through the encrypted connection.
    if (implicitTls_ && !encrypted_) {
        encrypted_ = true;
        Say(MailCheckReason::ImplicitTls);
    }
    // Offers are gathered before the test for the last line, because that line can name a
    // capability too.
    if (phase_ == Phase::Hello || phase_ == Phase::HelloAgain) {
        offersStartTls_ = offersStartTls_ || Names(line, "STARTTLS");
        offersLogin_ = offersLogin_ || Names(line, "AUTH");
    }
    // "250-" announces more lines, while "250 " or a bare "250" ends the reply. The length test
    // comes first so that line[3] exists.
    const bool last = line.size() == 3 || line[3] == ' ';
    if (!last) return;
    // Copied because line only views the caller's buffer, and set before the switch because the
    // steps below quote it.
    lastReply_ = std::string(line);

    switch (phase_) {
        case Phase::Greeting:
            phase_ = Phase::Hello;
            break;
        case Phase::Hello:
        case Phase::HelloAgain:
            TakeHelloReply(offersStartTls_, offersLogin_);
            break;
        case Phase::AwaitingStartTls:
            // 220: the encryption starts now; it is encrypted once the next hello is answered.
            // Anything else: the server refused it, and the session goes on unencrypted.
            if (code == 220) {
                // What was offered before the encryption no longer counts; the hello after it
                // fills both flags anew.
                offersStartTls_ = false;
                offersLogin_ = false;
                phase_ = Phase::HelloAgain;
            } else {
                Say(MailCheckReason::NoEncryption, lastReply_);
                phase_ = offersLogin_ ? Phase::Login : Phase::Commands;
                if (!offersLogin_) Say(MailCheckReason::NoLoginAsked);
            }
            break;
        case Phase::Login:
            // Other replies, such as a 334 challenge or a refusal, leave the phase alone, so they
            // are not counted as command replies.
            if (code == 235) {
                loginSeen_ = true;
                Say(MailCheckReason::LoginAccepted, lastReply_);
                phase_ = Phase::Commands;
            }
            break;
        case Phase::Commands:
            TakeCommandReply(code);
            break;
    }
}

void SessionWatch::TakeHelloReply(bool offersStartTls, bool offersLogin) {
    if (phase_ == Phase::HelloAgain) {
        encrypted_ = true;
        Say(MailCheckReason::StartTls);
    } else if (!implicitTls_ && offersStartTls) {
        // No step is reported yet: the reply to STARTTLS decides between encrypted and not, and
        // the login offer is judged after that.
        phase_ = Phase::AwaitingStartTls;
        return;
    } else if (!implicitTls_) {
        Say(MailCheckReason::NoEncryption);
    }
    if (offersLogin) {
        phase_ = Phase::Login;
    } else {
        Say(MailCheckReason::NoLoginAsked);
        phase_ = Phase::Commands;
    }
}

// A test e-mail is MAIL FROM, RCPT TO, DATA and the text; a login check one harmless NOOP.
void SessionWatch::TakeCommandReply(int code) {
    ++commandReplies_;
    if (!sendTestMail_ || code < 400) return;
    if (commandRefused_) return;
    // The count tells which command was answered: 250 and then 550 makes the second reply a
    // RecipientRefused. The first refusal stands, as later replies return above.
    if (commandReplies_ == 1) commandRefused_ = MailCheckReason::SenderRefused;
    if (commandReplies_ == 2) commandRefused_ = MailCheckReason::RecipientRefused;
    // Kept apart from lastReply_, which the next reply overwrites.
    if (commandRefused_) refusal_ = lastReply_;
}

}  // namespace quorvel::mailcheck
