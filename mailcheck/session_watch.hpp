#pragma once
// Follows an SMTP session from what the server says and from the network library's own notes
// (never from what is sent, which holds the login), and reports each step as it is reached.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/services/mail_account_check.hpp"

namespace quorvel::mailcheck {

class SessionWatch {
  public:
    using Report = std::function<void(const MailCheckStep&)>;

    SessionWatch(bool implicitTls, bool sendTestMail, Report report);

    // A note of the network library ("Trying 127.0.0.1:25...", "Connected to ...").
    void TakeNote(std::string_view note);
    // One line of a server reply, as received.
    void TakeReplyLine(std::string_view line);

    // The last complete reply, without its line end.
    const std::string& lastReply() const { return lastReply_; }
    // What the server refused after the login, by the command it answered; nothing when it
    // refused none.
    std::optional<MailCheckReason> commandRefused() const { return commandRefused_; }
    // The server's reply to that command.
    const std::string& refusal() const { return refusal_; }
    bool loginSeen() const { return loginSeen_; }

  private:
    enum class Phase { Greeting, Hello, AwaitingStartTls, HelloAgain, Login, Commands };

    void Say(MailCheckReason reason, std::string detail = {});
    void TakeHelloReply(bool offersStartTls, bool offersLogin);
    void TakeCommandReply(int code);

    bool implicitTls_;
    bool sendTestMail_;
    Report report_;
    Phase phase_ = Phase::Greeting;
    bool resolved_ = false;
    bool connected_ = false;
    bool encrypted_ = false;
    bool offersStartTls_ = false;
    bool offersLogin_ = false;
    bool loginSeen_ = false;
    int commandReplies_ = 0;
    std::optional<MailCheckReason> commandRefused_;
    std::string lastReply_;
    std::string refusal_;
};

}  // namespace quorvel::mailcheck
