/*
 * Answers how many operators a country has, what they are called and which preset each one holds.
 * Every query first narrows a table to the rows of one country, so an operator index means the
 * same row in the counts, the name lists and the lookups. MMS queries take the country slot and
 * GPRS queries the SMTP list position, and the two must not be mixed.
 */
#include "messaging/carrier_database.hpp"

#include <array>
#include <span>
#include <string_view>

#include "messaging/carrier_tables.hpp"

namespace quorvel {
namespace {

// China is slot 0 and SMTP position 0; its operators keep their positions and presets.
constexpr int kChinaCountry = 0;
constexpr std::array<std::u16string_view, 2> kChineseOperatorNames = {u"中国移动", u"中国联通"};

// The rows of one country, in list order. Rows of a country stand together in the tables.
template <typename Row, typename KeyOf>
std::span<const Row> CountryRows(std::span<const Row> table, int country, KeyOf keyOf) {
    // For a country without rows, first and last both reach the end of the table and the span is
    // empty, which gives a count of 0, no names and no preset.
    std::size_t first = 0;
    while (first < table.size() && keyOf(table[first]) != country) ++first;
    std::size_t last = first;
    while (last < table.size() && keyOf(table[last]) == country) ++last;
    return table.subspan(first, last - first);
}

std::span<const MmsCarrierRow> MmsRows(int slot) {
    return CountryRows(MmsCarrierTable(), slot, [](const MmsCarrierRow& row) { return row.slot; });
}

std::span<const GprsCarrierRow> GprsRows(int smtpPosition) {
    return CountryRows(GprsCarrierTable(), smtpPosition,
                       [](const GprsCarrierRow& row) { return row.smtpPosition; });
}

template <typename Row>
std::vector<std::u16string> OperatorNames(std::span<const Row> rows, bool chinese) {
    std::vector<std::u16string> names;
    names.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Replacement goes by position, so China's first two rows must stay in the order of
        // kChineseOperatorNames; rows after them keep their own name.
        const bool translated = chinese && i < kChineseOperatorNames.size();
        names.emplace_back(translated ? kChineseOperatorNames[i] : rows[i].name);
    }
    return names;
}

// The pointer leads into the table and not into the span, so it stays usable after the caller's
// temporary span is gone.
template <typename Row>
const Row* RowAt(std::span<const Row> rows, int operatorIndex) {
    if (operatorIndex < 0 || static_cast<std::size_t>(operatorIndex) >= rows.size()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(operatorIndex)];
}

}  // namespace

int MmsOperatorCount(int slot) {
    return static_cast<int>(MmsRows(slot).size());
}

std::vector<std::u16string> MmsOperatorNames(int slot, bool chineseInterface) {
    return OperatorNames(MmsRows(slot), chineseInterface && slot == kChinaCountry);
}

int GprsOperatorCount(int smtpPosition) {
    return static_cast<int>(GprsRows(smtpPosition).size());
}

std::vector<std::u16string> GprsOperatorNames(int smtpPosition, bool chineseNames) {
    return OperatorNames(GprsRows(smtpPosition), chineseNames && smtpPosition == kChinaCountry);
}

std::optional<MmsPreset> LookupMmsPreset(int slot, int operatorIndex) {
    const MmsCarrierRow* row = RowAt(MmsRows(slot), operatorIndex);
    if (row == nullptr) return std::nullopt;
    return row->preset;
}

std::optional<GprsPreset> LookupGprsPreset(int smtpPosition, int operatorIndex) {
    const GprsCarrierRow* row = RowAt(GprsRows(smtpPosition), operatorIndex);
    if (row == nullptr) return std::nullopt;
    // A preset found here can still be empty: position 6, operator 3 has no APN. IsUsablePreset
    // tells whether Auto mode can take it.
    return row->preset;
}

ReadFailure NoSuchCarrier(int countrySlot, int operatorIndex) {
    return {ReadReason::NoSuchCarrier,
            {"countrySlot, operatorIndex",
             std::to_string(countrySlot) + ", " + std::to_string(operatorIndex),
             "a carrier of the database"}};
}

}  // namespace quorvel
