#pragma once
// The connection settings that Auto mode takes from the carrier database instead of the typed
// ones. Every text is plain ASCII; an absent setting is the empty text.

#include <string_view>

namespace quorvel {

struct MmsPreset {
    std::string_view url;  // MMS centre
    std::string_view apn;
    std::string_view gateway;  // dotted IPv4 text as published (octets may keep leading zeros)
    std::string_view port;     // decimal text
    std::string_view account;
    std::string_view password;
};

struct GprsPreset {
    std::string_view apn;
    std::string_view account;
    std::string_view password;
};

// Whether Auto mode can take a file's connection from the preset. The camera cannot reach the
// MMS centre without its address and the APN, nor the mail server without the APN; gateway,
// port, account and password may be empty where the operator publishes none.
constexpr bool IsUsablePreset(const MmsPreset& preset) {
    return !preset.url.empty() && !preset.apn.empty();
}

constexpr bool IsUsablePreset(const GprsPreset& preset) {
    return !preset.apn.empty();
}

}  // namespace quorvel
