#pragma once
// The pieces InspectFile is made of: one inspector per file kind and what they share.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/hex_text.hpp"
#include "common/option_matching.hpp"
#include "inspection/file_inspection.hpp"

namespace quorvel {

void InspectMenu(std::span<const std::uint8_t> bytes, FileInspection& result);
void InspectMms(std::span<const std::uint8_t> bytes, const Addends& addends,
                FileInspection& result);
void InspectSmtp(std::span<const std::uint8_t> bytes, const Addends& addends,
                 FileInspection& result);

// A record of a messaging file that does not end in CR LF ("record 3 (bytes 180..239) ...").
std::string LineEndProblem(std::span<const std::uint8_t> bytes, std::size_t record);

// The settings as a profile names them. Fields that do not apply with the other
// settings are left out, except the preset texts of Auto mode, which are marked.
template <typename Settings>
std::vector<SettingReading> ReadingsOf(const std::vector<FieldDescription<Settings>>& fields,
                                       const Settings& settings,
                                       const std::vector<std::string>& unstored = {}) {
    std::vector<SettingReading> readings;
    for (const auto& field : fields) {
        if (std::find(unstored.begin(), unstored.end(), field.name) != unstored.end()) continue;
        const bool unused =
            field.unusedBecause && field.unusedBecause(settings) != FieldUnused::Applies;
        if (unused && field.kind != FieldKind::Text) continue;
        SettingReading reading{field.name, field.kind};
        reading.secret = field.secret;
        reading.fromPreset = unused;
        if (field.kind == FieldKind::Text) {
            reading.text = field.getText(settings);
        } else {
            reading.number = field.getInt(settings);
        }
        if (field.kind == FieldKind::Choice) {
            const auto options = field.options(settings);
            // Only a text that names this option alone can stand for its code.
            if (reading.number >= 0 && reading.number < static_cast<int>(options.size()) &&
                FindOption(options, options[static_cast<std::size_t>(reading.number)]) ==
                    reading.number) {
                reading.text = options[static_cast<std::size_t>(reading.number)];
            }
        }
        readings.push_back(std::move(reading));
    }
    return readings;
}

// Option texts that another fitting model words differently are not shown.
void KeepCommonTexts(std::vector<SettingReading>& readings,
                     const std::vector<SettingReading>& other);

}  // namespace quorvel
