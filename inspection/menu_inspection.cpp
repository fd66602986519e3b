/*
 * Judges a menu.dat in stages, each of which needs the one before: the record's own checks, the
 * comparison with the fixed factory record, then a decoding as every model. InspectMenu picks the
 * decoding to show, which is the asked-for model, else the first that fits, else the closest.
 * ShowDecoded copies it into the result, while Mismatch and CheckProblemText word what failed.
 */
#include <algorithm>

#include "camera/camera_fields.hpp"
#include "camera/clock_text.hpp"
#include "camera/menu_models.hpp"
#include "camera/menu_record.hpp"
#include "camera/menu_record_reader.hpp"
#include "catalogue/model_catalogue.hpp"
#include "catalogue/model_text.hpp"
#include "common/record.hpp"
#include "inspection/inspection_parts.hpp"
#include "inspection/rule_break_text.hpp"

namespace quorvel {

namespace {

// Keeps the message short when a model differs in many bytes; Mismatch only counts the rest.
constexpr std::size_t kListedDifferences = 4;

using DecodedMenu = ModelReading;

std::vector<std::string> FieldNames(const std::vector<CameraField>& fields) {
    std::vector<std::string> names;
    for (CameraField field : fields) names.emplace_back(FieldName(field));
    return names;
}

// What keeps the model from writing these bytes: the bytes it writes otherwise, then a
// value its editor does not allow.
std::string Mismatch(const DecodedMenu& decoded) {
    std::string text;
    const auto& differences = decoded.reading.differences;
    for (std::size_t i = 0; i < differences.size() && i < kListedDifferences; ++i) {
        const MenuByteDifference& d = differences[i];
        if (!text.empty()) text += ", ";
        text += "byte " + std::to_string(d.position) + " holds " + Hex8(d.found) +
                " where it writes " + Hex8(d.expected);
    }
    // With 6 differences, four are spelled out and the text ends in "and 2 more".
    if (differences.size() > kListedDifferences) {
        text += " and " + std::to_string(differences.size() - kListedDifferences) + " more";
    }
    // A model can write the same bytes and still fail here, in which case the rule break is the
    // whole text.
    if (const auto& value = decoded.reading.ruleBreak) {
        if (!text.empty()) text += "; ";
        text += RuleBreakText(*value);
    }
    return text;
}

// A failed check of the record, as inspect words it.
std::string CheckProblemText(const ReadFailure& failure) {
    const ReadDetail& d = failure.detail;
    switch (failure.reason) {
        case ReadReason::WrongLength:
            return "wrong length: " + d.found + "; a menu.dat holds exactly 60 (one record)";
        case ReadReason::NoLineEnd:
            return "no CR LF: " + d.where + " hold " + d.found;
        default:  // CheckMismatch, the only other check
            break;
    }
    return "CRC mismatch: " + d.where + " store " + d.found + " but bytes 0..49 give " + d.expected;
}

void InspectFactoryRecord(FileInspection& result) {
    result.fittingModels = FactoryRecordModels();
    result.factoryRecord = true;
    // Stays empty when no model was asked for, as there are no field names to choose.
    result.readAsModel = result.model;
    result.notes.push_back("the fixed factory record: no settings, clock, language or TV mode");
    if (result.model && std::find(result.fittingModels.begin(), result.fittingModels.end(),
                                  *result.model) == result.fittingModels.end()) {
        result.problems.push_back(ModelText(*result.model) +
                                  " never writes the fixed factory record; its factory file "
                                  "carries settings");
    }
}

// Needs result.fittingModels filled beforehand, and all in model order without gaps, so that model
// m stands at index m - 1.
void ShowDecoded(const std::vector<DecodedMenu>& all, const DecodedMenu& chosen,
                 FileInspection& result) {
    const MenuReading& read = chosen.reading;
    result.readAsModel = chosen.model;
    result.languageByte = read.languageByte;
    result.tvModeByte = read.tvModeByte;
    result.clock = read.clock;
    result.unstoredFields = FieldNames(read.unstoredFields);
    result.settings =
        ReadingsOf(MenuFileFieldsOf(chosen.model), read.settings, result.unstoredFields);
    // With no model asked for, an option text survives only if all fitting models word it alike.
    // An asked-for model keeps its own wording, and so does the closest model when none fits, as
    // the loop then has nothing to visit.
    if (!result.model) {
        for (int model : result.fittingModels) {
            const DecodedMenu& other = all[static_cast<std::size_t>(model - 1)];
            KeepCommonTexts(result.settings,
                            ReadingsOf(MenuFileFieldsOf(model), other.reading.settings,
                                       FieldNames(other.reading.unstoredFields)));
        }
    }
    // An impossible date or an unknown language byte becomes a note, not a problem, so Sound()
    // stays true for such a file.
    if (const auto check = CheckCameraClock(read.clock); !check) {
        result.notes.push_back("the clock " + FormatClock(read.clock) +
                               " is no valid date: " + check.failure());
    }
    if (read.languageByte < 1 || read.languageByte > 15) {
        result.notes.push_back("the language byte " + std::to_string(read.languageByte) +
                               " names no language");
    }
}

}  // namespace

void InspectMenu(std::span<const std::uint8_t> bytes, FileInspection& result) {
    const MenuRecordChecks checks = CheckMenuRecord(bytes);
    for (const ReadFailure& failure : checks.failures) {
        result.problems.push_back(CheckProblemText(failure));
    }
    // The failures are already in the problems; without a record there is no CRC to show and
    // nothing to decode.
    if (!checks.record) return;
    result.storedCheck = checks.storedCrc;
    result.computedCrc = checks.computedCrc;
    // Comes after both CRCs are stored, so that a mismatch still reports the two values, but
    // before any decoding of damaged bytes.
    if (!result.Sound()) return;
    // Must precede the decoding: this record carries no settings, so reading its bytes as fields
    // would show values that mean nothing.
    if (*checks.record == FixedFactoryRecord()) {
        InspectFactoryRecord(result);
        return;
    }

    const std::vector<DecodedMenu> all = ReadAsEveryModel(bytes);
    // All models are tried even when one was asked for, so that the result also names the others
    // that fit.
    for (const DecodedMenu& decoded : all) {
        if (decoded.Fits()) result.fittingModels.push_back(decoded.model);
    }
    if (result.model) {
        const DecodedMenu& chosen = all[static_cast<std::size_t>(*result.model - 1)];
        // A misfit adds a problem but does not stop the display; the settings are still shown as
        // the asked-for model reads them.
        if (!chosen.Fits()) {
            result.problems.push_back("not written by " + ModelText(*result.model) + ": " +
                                      Mismatch(chosen));
        }
        ShowDecoded(all, chosen, result);
        return;
    }
    if (!result.fittingModels.empty()) {
        ShowDecoded(all, all[static_cast<std::size_t>(result.fittingModels.front() - 1)], result);
        return;
    }
    // Only differing bytes count, not a broken rule, and the first of equals wins: counts of 3, 1
    // and 1 choose the second model.
    const auto closest = std::min_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.reading.differences.size() < b.reading.differences.size();
    });
    result.problems.push_back("no model writes these bytes; the closest, " +
                              ModelText(closest->model) + ", differs: " + Mismatch(*closest));
    ShowDecoded(all, *closest, result);
}

}  // namespace quorvel
