#include <functional>

#include "catalogue/model_catalogue.hpp"
#include "cli/inspection_parts.hpp"
#include "cli/model_text.hpp"
#include "common/crc16.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "mms/mms_fields.hpp"
#include "mms/mms_preset_step.hpp"
#include "mms/mms_records.hpp"
#include "smtp/smtp_carrier_preset.hpp"
#include "smtp/smtp_fields.hpp"
#include "smtp/smtp_records.hpp"

namespace quorvel::cli {

namespace {

// Why the model would not write these records; nothing when it writes exactly them.
using Misfit = std::optional<std::string>;

// Length, line ends and the zeros of the check record; the check value is left to the kind.
bool CheckContainer(std::span<const std::uint8_t> bytes, std::u16string_view name,
                    FileInspection& result) {
    if (bytes.size() != kScrambledFileSize) {
        result.problems.push_back("wrong length: " + std::to_string(bytes.size()) + " bytes; a " +
                                  std::string(name.begin(), name.end()) +
                                  " holds exactly 720 (12 records of 60)");
        return false;
    }
    CheckLineEnds(bytes, result);
    const auto check = bytes.subspan(kScrambledRecordsSize, kRecordCrcLow);
    if (std::any_of(check.begin(), check.end(), [](std::uint8_t b) { return b != 0; })) {
        result.problems.push_back(
            "the check record (bytes 660..719) holds more than its check "
            "value: bytes 660..715 are not all zero");
    }
    if (!result.Sound()) return false;
    RecordBlock checkRecord{};
    std::copy_n(bytes.begin() + kScrambledRecordsSize, kRecordSize, checkRecord.begin());
    result.storedCheck = StoredRecordCrc(checkRecord);
    result.computedCrc = Crc16(bytes.first(kScrambledRecordsSize));
    result.carriedAddend = CarriedAddend(bytes);
    return true;
}

void CheckAddend(std::uint16_t expected, const std::string& option, FileInspection& result) {
    result.expectedAddend = expected;
    if (*result.carriedAddend == expected) return;
    std::string text = "check value mismatch: the check record stores " +
                       Hex16(*result.storedCheck) + " but records 0..10 give the CRC " +
                       Hex16(*result.computedCrc);
    if (expected == 0) {
        text += ", which a file with Domestic phone numbers stores unchanged";
    } else {
        text += " plus the addend " + Hex16(expected) + " = " +
                Hex16(static_cast<std::uint16_t>(*result.computedCrc + expected)) +
                "; the file carries the addend " + Hex16(*result.carriedAddend) +
                " (damaged, or written for cameras that expect " + option + " " +
                Hex16(*result.carriedAddend) + ")";
    }
    result.problems.push_back(text);
}

Misfit FirstDifference(const PlainRecords& written, const PlainRecords& file) {
    for (std::size_t r = 0; r < written.size(); ++r) {
        for (std::size_t b = 0; b < kRecordSize; ++b) {
            if (written[r][b] == file[r][b]) continue;
            return "record " + std::to_string(r) + " byte " + std::to_string(b) + " holds " +
                   Hex8(file[r][b]) + " (unscrambled) where it writes " + Hex8(written[r][b]);
        }
    }
    return std::nullopt;
}

// Which models fit, the problem when the asked-for model does not, and which model's names
// and texts the readings use.
template <typename Readings>
void Conclude(const std::vector<int>& candidates, const std::function<Misfit(int)>& misfitOf,
              const Readings& readingsOf, const char* kindName, FileInspection& result) {
    Misfit firstMisfit;
    for (int model : candidates) {
        const Misfit misfit = misfitOf(model);
        if (!misfit) result.fittingModels.push_back(model);
        if (misfit && !firstMisfit) firstMisfit = ModelText(model) + ": " + *misfit;
    }
    const bool known = result.model && std::find(candidates.begin(), candidates.end(),
                                                 *result.model) != candidates.end();
    if (result.model && !known) {
        result.problems.push_back(ModelText(*result.model) + " has no " + kindName + " settings");
    } else if (known) {
        if (const Misfit misfit = misfitOf(*result.model)) {
            result.problems.push_back("not written by " + ModelText(*result.model) + ": " +
                                      *misfit);
        }
        result.readAsModel = result.model;
    } else if (!result.fittingModels.empty()) {
        result.readAsModel = result.fittingModels.front();
    } else {
        result.problems.push_back("no model writes these records; " +
                                  firstMisfit.value_or(std::string("none has such a file")));
    }
    const int shown = result.readAsModel.value_or(candidates.front());
    result.settings = readingsOf(shown);
    if (known) return;
    for (int model : result.fittingModels.empty() ? candidates : result.fittingModels) {
        KeepCommonTexts(result.settings, readingsOf(model));
    }
}

std::vector<int> ModelsWith(bool (*available)(int)) {
    std::vector<int> models;
    for (int model = 1; model <= kModelCount; ++model) {
        if (available(model)) models.push_back(model);
    }
    return models;
}

}  // namespace

void InspectMms(std::span<const std::uint8_t> bytes, const Addends& addends,
                FileInspection& result) {
    if (!CheckContainer(bytes, u"setup.dat", result)) return;
    const std::optional<PlainRecords> plain = UnscrambleFile(bytes);
    const std::optional<DecodedMmsRecords> decoded =
        plain ? DecodeMmsRecords(*plain) : std::nullopt;
    if (!decoded) {
        result.problems.push_back("the settings record holds values no MMS editor writes");
        return;
    }
    const bool international = decoded->settings.phoneFormat == PhoneFormat::International;
    CheckAddend(international ? addends.mms : 0, "--mms-addend", result);
    if (!result.Sound()) return;
    result.languageByte = decoded->languageByte;
    result.tvModeByte = decoded->tvModeByte;

    auto misfitOf = [&](int model) -> Misfit {
        const MmsVariant variant = MmsVariantOf(MmsEditorFor(model));
        const auto forFile =
            ApplyMmsPreset(WithoutUnusedFields(MmsFieldsOf(model), decoded->settings));
        if (!forFile) return "its carrier database has no such country or operator";
        const MmsRecordsResult built =
            BuildMmsRecords(*forFile, variant, model, decoded->languageByte, decoded->tvModeByte);
        if (built.status != MmsRecordsStatus::Ok) return "its MMS Send list has no such entry";
        return FirstDifference(built.records, *plain);
    };
    auto readingsOf = [&](int model) { return ReadingsOf(MmsFieldsOf(model), decoded->settings); };
    Conclude(ModelsWith(IsMmsAvailable), misfitOf, readingsOf, "MMS", result);
}

void InspectSmtp(std::span<const std::uint8_t> bytes, const Addends& addends,
                 FileInspection& result) {
    if (!CheckContainer(bytes, u"smtp.dat", result)) return;
    const std::optional<PlainRecords> plain = UnscrambleFile(bytes);
    auto decode = [&](int model) {
        return plain ? DecodeSmtpRecords(*plain, SmtpEditorFor(model)) : std::nullopt;
    };
    const std::vector<int> candidates = ModelsWith(IsSmtpAvailable);
    const std::optional<DecodedSmtpRecords> first = decode(candidates.front());
    if (!first) {
        result.problems.push_back("the settings record holds values no SMTP editor writes");
        return;
    }
    CheckAddend(addends.smtp, "--smtp-addend", result);
    if (!result.Sound()) return;
    result.languageByte = first->languageByte;

    auto misfitOf = [&](int model) -> Misfit {
        const SmtpEditorClass editor = SmtpEditorFor(model);
        const auto decoded = decode(model);
        if (!decoded) return "its settings record differs";
        SmtpSettings forFile = WithoutUnusedFields(SmtpFieldsOf(editor), decoded->settings);
        if (!ApplyCarrierPreset(forFile))
            return "its carrier database has no such country or operator";
        const SmtpRecordsResult built = BuildSmtpRecords(forFile, editor, decoded->languageByte);
        if (built.unstorable) return "a text does not convert back";
        return FirstDifference(built.records, *plain);
    };
    auto readingsOf = [&](int model) {
        const auto decoded = decode(model);
        return decoded ? ReadingsOf(SmtpFieldsOf(SmtpEditorFor(model)), decoded->settings)
                       : std::vector<SettingReading>{};
    };
    Conclude(candidates, misfitOf, readingsOf, "SMTP", result);
}

}  // namespace quorvel::cli
