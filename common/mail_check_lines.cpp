/*
 * Turns a mail check request and its step results into lines of text and back. The request goes
 * out as one field per line, closed by an empty line, and the reader rebuilds it line by line
 * until it meets that empty line. A step travels as a reason name and a detail with a tab between
 * them. Both directions share the same name constants and the same escaping, so a changed name or
 * escape rule affects writer and reader together.
 */
#include "common/mail_check_lines.hpp"

#include <array>
#include <utility>

#include "common/utf.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr std::array<std::pair<MailCheckReason, std::string_view>, 24> kReasonNames = {{
    {MailCheckReason::NameResolved,       "name-resolved"},
    {MailCheckReason::Connected,          "connected"},
    {MailCheckReason::ImplicitTls,        "implicit-tls"},
    {MailCheckReason::StartTls,           "starttls"},
    {MailCheckReason::NoEncryption,       "no-encryption"},
    {MailCheckReason::LoginAccepted,      "login-accepted"},
    {MailCheckReason::NoLoginAsked,       "no-login-asked"},
    {MailCheckReason::AccountUsable,      "account-usable"},
    {MailCheckReason::TestMailAccepted,   "test-mail-accepted"},
    {MailCheckReason::ServerNameInvalid,  "server-name-invalid"},
    {MailCheckReason::PortInvalid,        "port-invalid"},
    {MailCheckReason::AddressInvalid,     "address-invalid"},
    {MailCheckReason::NameNotFound,       "name-not-found"},
    {MailCheckReason::PortClosed,         "port-closed"},
    {MailCheckReason::TimedOut,           "timed-out"},
    {MailCheckReason::LineDropped,        "line-dropped"},
    {MailCheckReason::CertificateInvalid, "certificate-invalid"},
    {MailCheckReason::EncryptionFailed,   "encryption-failed"},
    {MailCheckReason::LoginRefused,       "login-refused"},
    {MailCheckReason::SenderRefused,      "sender-refused"},
    {MailCheckReason::RecipientRefused,   "recipient-refused"},
    {MailCheckReason::Cancelled,          "cancelled"},
    {MailCheckReason::CheckFailed,        "check-failed"},
    {MailCheckReason::CheckUnavailable,   "check-unavailable"},
}};
// clang-format on

// The request's field names, in the order they are written.
constexpr std::string_view kServer = "server";
constexpr std::string_view kPort = "port";
constexpr std::string_view kSender = "sender";
constexpr std::string_view kPassword = "password";
constexpr std::string_view kRecipient = "recipient";
constexpr std::string_view kSendTest = "send-test";

// A value holds no line end or tab: those three and the escape character are written as %XX.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Escaping '%' itself keeps the coding reversible: a typed "%0A" goes out as "%250A" and
        // comes back as the same three characters, not as a line feed.
        if (c == '%' || c == '\n' || c == '\r' || c == '\t') {
            constexpr char kHex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            escaped += '%';
            // The high four bits come first: a line feed is byte 0x0A, so it becomes "%0A".
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the '%'. In "%0A" the size is 3 and 0 + 2 < 3 holds, so an
        // escape at the very end still decodes.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                plain += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        // A '%' without two hex digits after it is kept as it stands, so "50%" stays "50%".
        plain += text[i];
    }
    return plain;
}

std::string Field(std::string_view name, std::u16string_view value) {
    return std::string(name) + ' ' + Escaped(ToUtf8(value)) + '\n';
}

}  // namespace

std::string MailCheckRequestText(const MailCheckRequest& request) {
    // Every field is written even when its value is empty, and the last '\n' makes the empty line
    // at which TakeLine returns false.
    return Field(kServer, request.server) + Field(kPort, request.port) +
           Field(kSender, request.senderEmail) + Field(kPassword, request.senderPassword) +
           Field(kRecipient, request.recipientEmail) +
           Field(kSendTest, request.sendTestMail ? u"yes" : u"no") + '\n';
}

bool MailCheckRequestReader::TakeLine(std::string_view line) {
    // A carriage return inside a value is written as %0D, so a raw one at the end can only belong
    // to the line end.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return false;
    // Only the first space separates, so a password may contain or begin with spaces.
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::u16string value = space == std::string_view::npos
                                     ? std::u16string()
                                     : FromUtf8(Unescaped(line.substr(space + 1)));
    // An unknown name matches none of these and is skipped while reading goes on. A repeated name
    // overwrites the earlier value, and a name without a space sets an empty one.
    if (name == kServer) request_.server = value;
    if (name == kPort) request_.port = value;
    if (name == kSender) request_.senderEmail = value;
    if (name == kPassword) request_.senderPassword = value;
    if (name == kRecipient) request_.recipientEmail = value;
    // Anything other than exactly "yes" means no test mail.
    if (name == kSendTest) request_.sendTestMail = value == u"yes";
    return true;
}

std::string_view MailCheckReasonName(MailCheckReason reason) {
    for (const auto& [known, name] : kReasonNames) {
        if (known == reason) return name;
    }
    return "check-failed";
}

std::string MailCheckStepLine(const MailCheckStep& step) {
    // The tab is written even for an empty detail. Tabs within the detail are escaped, so the
    // first tab in the line is the separator.
    return std::string(MailCheckReasonName(step.reason)) + '\t' + Escaped(step.detail);
}

std::optional<MailCheckStep> ParseMailCheckStepLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    // Without a tab, the whole line is taken as the name and the detail stays empty.
    const std::string_view name = line.substr(0, tab);
    for (const auto& [reason, known] : kReasonNames) {
        if (known != name) continue;
        return MailCheckStep{reason, tab == std::string_view::npos
                                         ? std::string()
                                         : Unescaped(line.substr(tab + 1))};
    }
    return std::nullopt;
}

}  // namespace quorvel
