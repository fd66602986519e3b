#include "mailcheck/curl_check.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

#include "common/utf.hpp"
#include "mailcheck/session_watch.hpp"

namespace quorvel::mailcheck {
namespace {

// About 15 s in all: a server that answers at all answers well within it.
constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 15;
constexpr int kImplicitTlsPort = 465;

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// What the callbacks share.
struct Transfer {
    SessionWatch* watch;
    const std::atomic<bool>* cancelled;
    std::string message;
    std::size_t sent = 0;
};

// Only the server's replies and curl's own notes are looked at: what is sent holds the login.
int OnDebug(CURL*, curl_infotype type, char* data, std::size_t size, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::string_view text(data, size);
    if (type == CURLINFO_TEXT) transfer->watch->TakeNote(text);
    if (type == CURLINFO_HEADER_IN) {
        // curl hands over one reply line at a time; split anyway.
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end + 1;
            transfer->watch->TakeReplyLine(text.substr(start, stop - start));
            start = stop;
        }
    }
    return 0;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

std::size_t OnWrite(char*, std::size_t size, std::size_t count, void*) {
    return size * count;  // a command's answer is read by the watch, never printed
}

std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t left = transfer->message.size() - transfer->sent;
    const std::size_t taken = std::min(left, size * count);
    std::memcpy(buffer, transfer->message.data() + transfer->sent, taken);
    transfer->sent += taken;
    return taken;
}

std::string DateHeader() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

std::string TestMessage(const CheckTarget& target) {
    return "Date: " + DateHeader() + "\r\nFrom: <" + target.sender + ">\r\nTo: <" +
           target.recipient +
           ">\r\nSubject: Quorvel Setup test e-mail\r\nMIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=UTF-8\r\n\r\n"
           "Quorvel Setup sent this e-mail to check the camera's e-mail account.\r\n"
           "The camera sends its pictures over its own mobile connection.\r\n";
}

// The step that ends a transfer that failed.
MailCheckStep Failure(CURLcode code, const SessionWatch& watch, const char* error) {
    const std::string words = *error != '\0' ? error : curl_easy_strerror(code);
    if (watch.commandRefused()) return {*watch.commandRefused(), watch.refusal()};
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            return {MailCheckReason::NameNotFound, {}};
        case CURLE_COULDNT_CONNECT:
            return {MailCheckReason::PortClosed, {}};
        case CURLE_OPERATION_TIMEDOUT:
            return {MailCheckReason::TimedOut, {}};
        case CURLE_PEER_FAILED_VERIFICATION:
            return {MailCheckReason::CertificateInvalid, words};
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_USE_SSL_FAILED:
            return {MailCheckReason::EncryptionFailed, words};
        case CURLE_LOGIN_DENIED:
            return {MailCheckReason::LoginRefused, watch.lastReply()};
        case CURLE_ABORTED_BY_CALLBACK:
            return {MailCheckReason::Cancelled, {}};
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return {MailCheckReason::LineDropped, {}};
        default:
            return {MailCheckReason::CheckFailed, words};
    }
}

}  // namespace

void RunCheck(const CheckTarget& target, const MailCheckRequest& request,
              const CheckOptions& options, const std::atomic<bool>& cancelled,
              const std::function<void(const MailCheckStep&)>& report) {
    const bool implicitTls = target.port == kImplicitTlsPort;
    SessionWatch watch(implicitTls, request.sendTestMail, report);
    const std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        report({MailCheckReason::CheckFailed, "curl_easy_init failed"});
        return;
    }
    CURL* easy = curl.get();
    Transfer transfer{&watch, &cancelled, {}, 0};
    char error[CURL_ERROR_SIZE] = "";
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + target.host + ":" +
                            std::to_string(target.port);
    const std::string user = target.sender;
    const std::string password = ToUtf8(request.senderPassword);

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTotalSeconds);
    // STARTTLS where the server offers it; a server that offers none is reported as such.
    if (!implicitTls) curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    // Verification stays on: a certificate that is not valid for the server ends the check.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
#if defined(_WIN32)
    // Schannel also asks for the certificate's revocation status; where no list can be
    // reached (no distribution point, a network that blocks it) that alone does not refuse
    // the server. The chain and the name are verified as everywhere.
    curl_easy_setopt(easy, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_REVOKE_BEST_EFFORT));
#endif
    curl_easy_setopt(easy, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, OnDebug);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnWrite);

    std::unique_ptr<curl_slist, ListDeleter> recipients;
    const std::string from = "<" + target.sender + ">";
    if (request.sendTestMail) {
        transfer.message = TestMessage(target);
        recipients.reset(curl_slist_append(nullptr, ("<" + target.recipient + ">").c_str()));
        curl_easy_setopt(easy, CURLOPT_MAIL_FROM, from.c_str());
        curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients.get());
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, OnRead);
        curl_easy_setopt(easy, CURLOPT_READDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE,
                         static_cast<curl_off_t>(transfer.message.size()));
    } else {
        // After the login, one command that changes nothing, with no recipient.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "NOOP");
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    }

    const CURLcode result = curl_easy_perform(easy);
    if (result != CURLE_OK) {
        report(Failure(result, watch, error));
    } else if (request.sendTestMail) {
        report({MailCheckReason::TestMailAccepted, watch.lastReply()});
    } else {
        report({MailCheckReason::AccountUsable, {}});
    }
}

}  // namespace quorvel::mailcheck
