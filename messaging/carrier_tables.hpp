#pragma once
// The operator tables behind the carrier database, one row per operator. The rows of a
// country stand together in list order; an operator's index is its position among the rows
// of its country.

#include <span>
#include <string_view>

#include "messaging/carrier_presets.hpp"

namespace quorvel {

struct MmsCarrierRow {
    int slot;  // country slot 0..42
    std::u16string_view name;
    MmsPreset preset;
};

struct GprsCarrierRow {
    int smtpPosition;  // position in the SMTP country list 0..41, not the slot
    std::u16string_view name;
    GprsPreset preset;
};

std::span<const MmsCarrierRow> MmsCarrierTable();
std::span<const GprsCarrierRow> GprsCarrierTable();

}  // namespace quorvel
