/*
 * Inspects the two messaging files along one shared path. InspectMms and InspectSmtp read the
 * bytes as the first model that has such a file, and SoundForAnyModel stops there if the
 * container, check value or settings record is bad. Conclude then tries each candidate model
 * through two callbacks, one giving the reason for a misfit and one the readings, so it needs no
 * knowledge of the file kind.
 */
#include <functional>

#include "catalogue/model_catalogue.hpp"
#include "catalogue/model_text.hpp"
#include "common/utf.hpp"
#include "inspection/inspection_parts.hpp"
#include "mms/mms_fields.hpp"
#include "mms/mms_file.hpp"
#include "mms/mms_file_reader.hpp"
#include "smtp/smtp_fields.hpp"
#include "smtp/smtp_file.hpp"
#include "smtp/smtp_file_reader.hpp"

namespace quorvel {

namespace {

// Why the model would not write these records; nothing when it writes exactly them.
using MisfitReason = std::optional<std::string>;

void AddContainerProblems(std::span<const std::uint8_t> bytes, std::u16string_view name,
                          const RecordFileReading& container, FileInspection& result) {
    // Returns at once, because the record numbers and byte positions in the other messages only
    // hold for a file of full length.
    if (container.problem == ReadReason::WrongLength) {
        result.problems.push_back("wrong length: " + std::to_string(bytes.size()) + " bytes; a " +
                                  ToUtf8(name) + " holds exactly 720 (12 records of 60)");
        return;
    }
    for (std::size_t record : container.recordsWithoutLineEnd) {
        result.problems.push_back(LineEndProblem(bytes, record));
    }
    // Record 11 starts at 11 * 60 = 660. Its first 56 bytes must be zero, which leaves the last
    // four for the check value and CR LF.
    if (container.checkRecordNotBlank) {
        result.problems.push_back(
            "the check record (bytes 660..719) holds more than its check "
            "value: bytes 660..715 are not all zero");
    }
}

std::string CheckValueProblem(const MessagingFileVerdict& verdict, const std::string& option) {
    const RecordFileReading& c = verdict.container;
    std::string text = "check value mismatch: the check record stores " + Hex16(c.storedCheck) +
                       " but records 0..10 give the CRC " + Hex16(c.computedCrc);
    // Without an addend the stored value must equal the CRC itself, so there is no sum to spell
    // out.
    if (verdict.expectedAddend == 0) {
        return text + ", which a file with Domestic phone numbers stores unchanged";
    }
    // The sum is cut to 16 bits: a CRC of 0xFFF0 plus an addend of 0x0020 is 0x10010 and is shown
    // as 0x0010.
    return text + " plus the addend " + Hex16(verdict.expectedAddend) + " = " +
           Hex16(static_cast<std::uint16_t>(c.computedCrc + verdict.expectedAddend)) +
           "; the file carries the addend " + Hex16(c.carriedAddend) +
           " (damaged, or written for cameras that expect " + option + " " +
           Hex16(c.carriedAddend) + ")";
}

// The steps that do not depend on the model: the container, the check value and the settings
// record. False when one of them fails; its problem is added.
bool SoundForAnyModel(const MessagingFileVerdict& verdict, std::span<const std::uint8_t> bytes,
                      std::u16string_view name, const std::string& option, const char* kindName,
                      FileInspection& result) {
    // A broken container leaves the check fields of the result unset, since nothing has been
    // established about them yet.
    if (!verdict.container) {
        AddContainerProblems(bytes, name, verdict.container, result);
        return false;
    }
    // Filled in before the mismatch is tested, so that a file with a wrong check value still shows
    // what it stores and what was computed.
    result.storedCheck = verdict.container.storedCheck;
    result.computedCrc = verdict.container.computedCrc;
    result.carriedAddend = verdict.container.carriedAddend;
    result.expectedAddend = verdict.expectedAddend;
    if (verdict.problem == ReadReason::CheckMismatch) {
        result.problems.push_back(CheckValueProblem(verdict, option));
        return false;
    }
    if (verdict.problem == ReadReason::ForeignValues) {
        result.problems.push_back(std::string("the settings record holds values no ") + kindName +
                                  " editor writes");
        return false;
    }
    return true;
}

std::string DifferenceText(const RecordDifference& d) {
    return "record " + std::to_string(d.record) + " byte " + std::to_string(d.byte) + " holds " +
           Hex8(d.found) + " (unscrambled) where it writes " + Hex8(d.written);
}

// Each detail is dereferenced only under its own reason: ruleBreak for RuleBroken, misfit for
// OtherModel. A new reason without a branch here falls to the general wording.
MisfitReason MisfitText(const MessagingFileVerdict& verdict) {
    if (verdict) return std::nullopt;
    if (verdict.problem == ReadReason::RuleBroken) {
        return ToUtf8(ValueRuleBreakText(*verdict.ruleBreak, Language::English));
    }
    if (verdict.problem != ReadReason::OtherModel) return "its settings record differs";
    switch (verdict.misfit->reason) {
        case quorvel::Misfit::Reason::NoSuchCarrier:
            return "its carrier database has no such country or operator";
        case quorvel::Misfit::Reason::NoSuchSendEntry:
            return "its MMS Send list has no such entry";
        case quorvel::Misfit::Reason::Unstorable:
            return "a text does not convert back";
        // Every text converts and every list entry exists, so the first thing left to name is the
        // differing byte.
        case quorvel::Misfit::Reason::Records:
            break;
    }
    return DifferenceText(verdict.misfit->difference);
}

// Which models fit, the problem when the asked-for model does not, and which model's names
// and texts the readings use.
template <typename Readings>
void Conclude(const std::vector<int>& candidates, const std::function<MisfitReason(int)>& misfitOf,
              const Readings& readingsOf, const char* kindName, FileInspection& result) {
    // Remembers the first candidate's reason, which stands as the explanation if no model fits.
    MisfitReason firstMisfit;
    // Every candidate is tested even when a model was asked for, so fittingModels is complete
    // either way.
    for (int model : candidates) {
        const MisfitReason misfit = misfitOf(model);
        if (!misfit) result.fittingModels.push_back(model);
        if (misfit && !firstMisfit) firstMisfit = ModelText(model) + ": " + *misfit;
    }
    // True when a model was asked for and it has this kind of file at all.
    const bool known = result.model && std::find(candidates.begin(), candidates.end(),
                                                 *result.model) != candidates.end();
    // Here readAsModel stays empty although settings are still shown below, read as the first
    // candidate.
    if (result.model && !known) {
        result.problems.push_back(ModelText(*result.model) + " has no " + kindName + " settings");
    } else if (known) {
        if (const MisfitReason misfit = misfitOf(*result.model)) {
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
    // The argument of value_or is evaluated even when readAsModel is set, so candidates must not
    // be empty.
    const int shown = result.readAsModel.value_or(candidates.front());
    result.settings = readingsOf(shown);
    // The asked-for model's own option texts stand, whatever other models call them.
    if (known) return;
    // If no model fits, the texts are narrowed over all candidates, since none of them has a
    // better claim. The shown model may be among those visited, which changes nothing.
    for (int model : result.fittingModels.empty() ? candidates : result.fittingModels) {
        KeepCommonTexts(result.settings, readingsOf(model));
    }
}

// The ascending order matters: it makes the lowest model number the one that is read first and
// shown by default.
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
    const std::vector<int> candidates = ModelsWith(IsMmsAvailable);
    auto readAs = [&](int model) { return ReadMmsFile(bytes, model, addends.mms); };
    const auto first = readAs(candidates.front());
    // One reading is enough for this gate, as what it tests does not depend on the model. Past it,
    // the decoded values may be used.
    if (!SoundForAnyModel(first, bytes, kMmsFileName, "--mms-addend", "MMS", result)) return;
    result.languageByte = first.decoded.languageByte;
    result.tvModeByte = first.decoded.tvModeByte;

    auto misfitOf = [&](int model) { return MisfitText(readAs(model)); };
    // The settings decoded once serve every model; only the field list and its option texts
    // change. InspectSmtp instead decodes anew for each model.
    auto readingsOf = [&](int model) {
        return ReadingsOf(MmsFieldsOf(model), first.decoded.settings);
    };
    Conclude(candidates, misfitOf, readingsOf, "MMS", result);
}

void InspectSmtp(std::span<const std::uint8_t> bytes, const Addends& addends,
                 FileInspection& result) {
    const std::vector<int> candidates = ModelsWith(IsSmtpAvailable);
    // The reader takes an editor rather than a model, so models that share an editor get the same
    // verdict.
    auto readAs = [&](int model) {
        return ReadSmtpFile(bytes, SmtpEditorFor(model), addends.smtp);
    };
    const auto first = readAs(candidates.front());
    if (!SoundForAnyModel(first, bytes, kSmtpFileName, "--smtp-addend", "SMTP", result)) return;
    result.languageByte = first.decoded.languageByte;

    auto misfitOf = [&](int model) { return MisfitText(readAs(model)); };
    auto readingsOf = [&](int model) {
        // Decoded again with the model's own editor. The verdict is a temporary, but it outlives
        // the call, and the readings own their texts.
        return ReadingsOf(SmtpFieldsOf(SmtpEditorFor(model)), readAs(model).decoded.settings);
    };
    Conclude(candidates, misfitOf, readingsOf, "SMTP", result);
}

}  // namespace quorvel
