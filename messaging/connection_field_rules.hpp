#pragma once
// Why a field of a messaging record does not apply: typed connection settings and the carrier
// choice exclude each other, as in the editors.

#include <string_view>

namespace quorvel {

inline constexpr std::string_view kTypedInAutoMode =
    "Auto mode takes it from the carrier preset; set mode = \"Manual\" to type it";
inline constexpr std::string_view kCarrierInManualMode = "Manual mode has no carrier choice";

}  // namespace quorvel
