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

}  // namespace quorvel
