#include "mailcheck/request_rules.hpp"

#include <algorithm>
#include <string_view>

#include "common/utf.hpp"

namespace quorvel::mailcheck {
namespace {

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

bool IsIpv6Character(char c) {
    return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9') || c == ':' ||
           c == '.';
}

// A DNS name or an IPv4 address (letters, digits, '-' and '.'), or an IPv6 address with or
// without its brackets. Names outside ASCII are not tried: the camera does not resolve them.
std::optional<std::string> UrlHost(std::string_view server) {
    if (server.size() >= 2 && server.front() == '[' && server.back() == ']') {
        server = server.substr(1, server.size() - 2);
    }
    if (server.empty() || server.size() > 253) return std::nullopt;
    // An IPv6 address has two colons at least; one is a port, which has a field of its own.
    if (std::count(server.begin(), server.end(), ':') >= 2) {
        if (!std::all_of(server.begin(), server.end(), IsIpv6Character)) return std::nullopt;
        std::string bracketed(1, '[');
        bracketed.append(server);
        bracketed += ']';
        return bracketed;
    }
    if (!std::all_of(server.begin(), server.end(), IsHostCharacter)) return std::nullopt;
    if (server.front() == '.' || server.front() == '-') return std::nullopt;
    return std::string(server);
}

std::optional<int> Port(std::u16string_view typed) {
    if (typed.empty() || typed.size() > 5) return std::nullopt;
    int port = 0;
    for (const char16_t c : typed) {
        if (c < u'0' || c > u'9') return std::nullopt;
        port = port * 10 + (c - u'0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

// An address goes into "MAIL FROM:<...>" and "RCPT TO:<...>": nothing that ends or breaks out
// of the command.
bool Sendable(std::string_view address) {
    return !address.empty() && std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == '<' || c == '>' || c == ' ';
    });
}

}  // namespace

TargetOrRefusal CheckRequest(const MailCheckRequest& request) {
    const std::optional<std::string> host = UrlHost(ToUtf8(request.server));
    if (!host) return {std::nullopt, MailCheckReason::ServerNameInvalid};
    const std::optional<int> port = Port(request.port);
    if (!port) return {std::nullopt, MailCheckReason::PortInvalid};
    CheckTarget target{*host, *port, ToUtf8(request.senderEmail), ToUtf8(request.recipientEmail)};
    if (!Sendable(target.sender) || !Sendable(target.recipient)) {
        return {std::nullopt, MailCheckReason::AddressInvalid};
    }
    return {std::move(target), MailCheckReason::CheckFailed};
}

}  // namespace quorvel::mailcheck
