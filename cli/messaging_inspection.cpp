/*
 * Checks the scrambled MMS and SMTP files, works out which models could have written them and
 * reads their settings. Both entry points take the same path: CheckContainer tests the outer form,
 * the records are unscrambled and decoded, CheckAddend compares the check value, and Conclude
 * tries the models. The stages fill one shared FileInspection, and an unsound result before
 * Conclude ends the inspection. The two differ in decoding: MMS records are decoded once for all
 * models, SMTP records anew with the editor class of each model.
 */
#include <functional>

#include "catalogue/model_catalogue.hpp"
#include "cli/inspection_parts.hpp"
#include "cli/model_text.hpp"
#include "common/crc16.hpp"
#include "messaging/record_file_reader.hpp"
#include "mms/mms_fields.hpp"
#include "mms/mms_file.hpp"
#include "mms/mms_file_reader.hpp"
#include "smtp/smtp_fields.hpp"
#include "smtp/smtp_file.hpp"
#include "smtp/smtp_file_reader.hpp"

namespace quorvel::cli {

namespace {

// Why the model would not write these records; nothing when it writes exactly them.
using Misfit = std::optional<std::string>;

// Length, line ends and the zeros of the check record; the check value is left to the kind.
bool CheckContainer(std::span<const std::uint8_t> bytes, std::u16string_view name,
                    FileInspection& result) {
    // The length comes first because the fixed offsets below rely on it: 12 records of 60 bytes,
    // of which the first 11 (660 bytes) are covered by the check.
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

// Call it after CheckContainer has returned true, since it reads the stored, computed and carried
// values without testing that they are set. The sum is taken in 16 bits: CRC 0xFFF0 with the
// addend 0x0020 gives 0x0010.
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

std::string DifferenceText(const RecordDifference& d) {
    return "record " + std::to_string(d.record) + " byte " + std::to_string(d.byte) + " holds " +
           Hex8(d.found) + " (unscrambled) where it writes " + Hex8(d.written);
}

// None leaves the switch and returns nothing, which Conclude counts as a fit.
Misfit MmsMisfitText(const MmsFit& fit) {
    switch (fit.misfit) {
        case MmsMisfit::None:
            break;
        case MmsMisfit::NoSuchCarrier:
            return "its carrier database has no such country or operator";
        case MmsMisfit::NoSuchSendEntry:
            return "its MMS Send list has no such entry";
        case MmsMisfit::Records:
            return DifferenceText(fit.difference);
    }
    return std::nullopt;
}

Misfit SmtpMisfitText(const SmtpFit& fit) {
    switch (fit.misfit) {
        case SmtpMisfit::None:
            break;
        case SmtpMisfit::NoSuchCarrier:
            return "its carrier database has no such country or operator";
        case SmtpMisfit::Unstorable:
            return "a text does not convert back";
        case SmtpMisfit::Records:
            return DifferenceText(fit.difference);
    }
    return std::nullopt;
}

// Which models fit, the problem when the asked-for model does not, and which model's names
// and texts the readings use.
template <typename Readings>
void Conclude(const std::vector<int>& candidates, const std::function<Misfit(int)>& misfitOf,
              const Readings& readingsOf, const char* kindName, FileInspection& result) {
    // candidates must not be empty, as its front is the fallback below. The first misfit is kept
    // for the message that no model fits.
    Misfit firstMisfit;
    for (int model : candidates) {
        const Misfit misfit = misfitOf(model);
        if (!misfit) result.fittingModels.push_back(model);
        if (misfit && !firstMisfit) firstMisfit = ModelText(model) + ": " + *misfit;
    }
    // A model can be asked for and still lack this kind of file; it then gets a problem of its own
    // instead of a misfit text.
    const bool known = result.model && std::find(candidates.begin(), candidates.end(),
                                                 *result.model) != candidates.end();
    if (result.model && !known) {
        result.problems.push_back(ModelText(*result.model) + " has no " + kindName + " settings");
    } else if (known) {
        if (const Misfit misfit = misfitOf(*result.model)) {
            result.problems.push_back("not written by " + ModelText(*result.model) + ": " +
                                      *misfit);
        }
        // Set even after a misfit, so the settings appear under the names of the model that was
        // asked for.
        result.readAsModel = result.model;
    } else if (!result.fittingModels.empty()) {
        result.readAsModel = result.fittingModels.front();
    } else {
        result.problems.push_back("no model writes these records; " +
                                  firstMisfit.value_or(std::string("none has such a file")));
    }
    const int shown = result.readAsModel.value_or(candidates.front());
    result.settings = readingsOf(shown);
    // A known model's readings stand as they are. Otherwise the readings are narrowed by those of
    // each fitting model, or of all candidates when none fits.
    if (known) return;
    for (int model : result.fittingModels.empty() ? candidates : result.fittingModels) {
        KeepCommonTexts(result.settings, readingsOf(model));
    }
}

// Numbers come out ascending, so front() on the result is the lowest model that has this kind.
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
    if (!CheckContainer(bytes, kMmsFileName, result)) return;
    // Decoding comes before the check value because the expected addend depends on the phone
    // format held in the records.
    const RecordFileReading file = ReadScrambledRecordFile(bytes);
    const std::optional<DecodedMmsRecords> decoded =
        file ? DecodeMmsRecords(file.records) : std::nullopt;
    if (!decoded) {
        result.problems.push_back("the settings record holds values no MMS editor writes");
        return;
    }
    const bool international = decoded->settings.phoneFormat == PhoneFormat::International;
    // Domestic numbers expect the CRC unchanged, so the MMS addend applies to International files
    // alone.
    CheckAddend(international ? addends.mms : 0, "--mms-addend", result);
    if (!result.Sound()) return;
    result.languageByte = decoded->languageByte;
    result.tvModeByte = decoded->tvModeByte;

    auto misfitOf = [&](int model) {
        return MmsMisfitText(MmsRecordsFit(*decoded, file.records, model));
    };
    auto readingsOf = [&](int model) { return ReadingsOf(MmsFieldsOf(model), decoded->settings); };
    Conclude(ModelsWith(IsMmsAvailable), misfitOf, readingsOf, "MMS", result);
}

void InspectSmtp(std::span<const std::uint8_t> bytes, const Addends& addends,
                 FileInspection& result) {
    if (!CheckContainer(bytes, kSmtpFileName, result)) return;
    const RecordFileReading file = ReadScrambledRecordFile(bytes);
    // SMTP decoding depends on the editor class, so it is repeated for each model asked about.
    auto decode = [&](int model) {
        return file ? DecodeSmtpRecords(file.records, SmtpEditorFor(model)) : std::nullopt;
    };
    const std::vector<int> candidates = ModelsWith(IsSmtpAvailable);
    // The lowest SMTP model's class stands in for the others here: it decides whether the file can
    // be read and supplies the language byte.
    const std::optional<DecodedSmtpRecords> first = decode(candidates.front());
    if (!first) {
        result.problems.push_back("the settings record holds values no SMTP editor writes");
        return;
    }
    // The SMTP addend is expected whatever the settings hold, unlike the MMS one.
    CheckAddend(addends.smtp, "--smtp-addend", result);
    if (!result.Sound()) return;
    result.languageByte = first->languageByte;

    auto misfitOf = [&](int model) -> Misfit {
        // A record that this class cannot decode counts as a misfit of the model, not as an
        // unreadable file.
        const auto decoded = decode(model);
        if (!decoded) return "its settings record differs";
        return SmtpMisfitText(SmtpRecordsFit(*decoded, file.records, SmtpEditorFor(model)));
    };
    auto readingsOf = [&](int model) {
        const auto decoded = decode(model);
        return decoded ? ReadingsOf(SmtpFieldsOf(SmtpEditorFor(model)), decoded->settings)
                       : std::vector<SettingReading>{};
    };
    Conclude(candidates, misfitOf, readingsOf, "SMTP", result);
}

}  // namespace quorvel::cli
