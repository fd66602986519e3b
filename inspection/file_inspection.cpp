/*
 * Starts an inspection and passes one FileInspection through it: InspectFile sets the kind, length
 * and model, then the inspector for that kind adds problems, fitting models and settings to the
 * same object. The two helpers before it serve those inspectors.
 */
#include "inspection/file_inspection.hpp"

#include "camera/menu_record.hpp"
#include "catalogue/model_catalogue.hpp"
#include "catalogue/model_text.hpp"
#include "common/option_matching.hpp"
#include "common/record.hpp"
#include "inspection/inspection_parts.hpp"
#include "mms/mms_file.hpp"
#include "smtp/smtp_file.hpp"

namespace quorvel {

// The record must lie wholly within the bytes, since its last two are sliced out unchecked. Record
// 3 gives end = 3 * 60 + 60 = 240, so bytes 238 and 239 are shown.
std::string LineEndProblem(std::span<const std::uint8_t> bytes, std::size_t record) {
    const std::size_t end = record * kRecordSize + kRecordSize;
    const std::string found = HexBytes(bytes.subspan(end - 2, 2));
    return "no CR LF: record " + std::to_string(record) + " (bytes " +
           std::to_string(end - kRecordSize) + ".." + std::to_string(end - 1) + ") ends in " +
           found;
}

// Called once for each other model. A text that differs or has no counterpart is cleared and never
// refilled, so the order of calls does not matter; the stored code in number stays.
void KeepCommonTexts(std::vector<SettingReading>& readings,
                     const std::vector<SettingReading>& other) {
    for (SettingReading& reading : readings) {
        if (reading.kind != FieldKind::Choice) continue;
        const auto same = std::find_if(other.begin(), other.end(), [&](const SettingReading& o) {
            return o.name == reading.name;
        });
        if (same == other.end() || same->text != reading.text) reading.text.clear();
    }
}

FileInspection InspectFile(FileKind kind, std::span<const std::uint8_t> bytes,
                           std::optional<int> model, const Addends& addends) {
    FileInspection result;
    result.kind = kind;
    result.length = bytes.size();
    // An index out of range counts as no model asked for; InspectMenu relies on this when it
    // indexes by model - 1.
    if (model && !IsValidModelIndex(*model)) model.reset();
    result.model = model;
    switch (kind) {
        case FileKind::Menu:
            InspectMenu(bytes, result);
            break;
        case FileKind::Mms:
            InspectMms(bytes, addends, result);
            break;
        case FileKind::Smtp:
            InspectSmtp(bytes, addends, result);
            break;
    }
    return result;
}

}  // namespace quorvel
