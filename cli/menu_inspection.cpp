/*
 * Checks a menu.dat image and fills a FileInspection with what it holds and which models could
 * have written it. InspectMenu first tests the length, line ends and CRC, and stops there if the
 * result is not sound. A record equal to the fixed factory record is then reported on its own; any
 * other is decoded once for each model. ShowDecoded presents one of those readings: the asked-for
 * model's, else the first fitting model's, else the one with the fewest differing bytes.
 */
#include <algorithm>

#include "camera/camera_editor_variants.hpp"
#include "camera/camera_fields.hpp"
#include "camera/menu_record.hpp"
#include "catalogue/model_catalogue.hpp"
#include "cli/clock_text.hpp"
#include "cli/inspection_parts.hpp"
#include "cli/menu_record_decoder.hpp"
#include "cli/model_text.hpp"
#include "common/crc16.hpp"
#include "common/record.hpp"

namespace quorvel::cli {

namespace {

constexpr std::size_t kListedDifferences = 4;

std::string Differences(const DecodedMenu& decoded) {
    std::string text;
    // With 6 differences the text lists the first four and ends in " and 2 more"; with four or
    // fewer there is no tail.
    for (std::size_t i = 0; i < decoded.differences.size() && i < kListedDifferences; ++i) {
        const MenuByteDifference& d = decoded.differences[i];
        if (!text.empty()) text += ", ";
        text += "byte " + std::to_string(d.position) + " holds " + Hex8(d.found) +
                " where it writes " + Hex8(d.expected);
    }
    if (decoded.differences.size() > kListedDifferences) {
        text += " and " + std::to_string(decoded.differences.size() - kListedDifferences) + " more";
    }
    return text;
}

// Fitting models are found from the class variant, not by decoding, since this record carries no
// settings. A model that was asked for stays the one the file is read as even when it gets the
// problem below.
void InspectFactoryRecord(FileInspection& result) {
    for (int model = 1; model <= kModelCount; ++model) {
        if (VariantOf(CameraEditorFor(model)).fixedFactoryRecord) {
            result.fittingModels.push_back(model);
        }
    }
    result.factoryRecord = true;
    result.readAsModel = result.model;
    result.notes.push_back("the fixed factory record: no settings, clock, language or TV mode");
    if (result.model && std::find(result.fittingModels.begin(), result.fittingModels.end(),
                                  *result.model) == result.fittingModels.end()) {
        result.problems.push_back(ModelText(*result.model) +
                                  " never writes the fixed factory record; its factory file "
                                  "carries settings");
    }
}

std::vector<std::string> Unique(std::vector<std::string> names) {
    // std::unique drops adjacent repeats only. That is enough here, because the decoder adds one
    // entry per unstored character of a text field, one after the other.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void ShowDecoded(const std::vector<DecodedMenu>& all, const DecodedMenu& chosen,
                 FileInspection& result) {
    result.readAsModel = chosen.model;
    result.languageByte = chosen.input.languageByte;
    result.tvModeByte = chosen.input.tvModeByte;
    result.clock = chosen.input.clock;
    result.unstoredFields = Unique(chosen.unstoredFields);
    result.settings =
        ReadingsOf(MenuFileFieldsOf(chosen.model), chosen.input.settings, result.unstoredFields);
    // With no model asked for, several may fit and could read the same bytes as different texts,
    // so every fitting model's readings are passed to KeepCommonTexts. When none fits, the loop
    // has nothing to do and the closest model's readings stand.
    if (!result.model) {
        for (int model : result.fittingModels) {
            const DecodedMenu& other = all[static_cast<std::size_t>(model - 1)];
            KeepCommonTexts(result.settings,
                            ReadingsOf(MenuFileFieldsOf(model), other.input.settings,
                                       Unique(other.unstoredFields)));
        }
    }
    // An impossible date or unknown language is a note, not a problem: the decoder tries every
    // byte value for month, day, time and language, so such a file can still fit a model.
    if (const std::string problem = ClockProblem(chosen.input.clock); !problem.empty()) {
        result.notes.push_back("the clock " + FormatClock(chosen.input.clock) +
                               " is no valid date: " + problem);
    }
    if (chosen.input.languageByte < 1 || chosen.input.languageByte > 15) {
        result.notes.push_back("the language byte " + std::to_string(chosen.input.languageByte) +
                               " names no language");
    }
}

}  // namespace

void InspectMenu(std::span<const std::uint8_t> bytes, FileInspection& result) {
    if (bytes.size() != kRecordSize) {
        result.problems.push_back("wrong length: " + std::to_string(bytes.size()) +
                                  " bytes; a menu.dat holds exactly 60 (one record)");
        return;
    }
    RecordBlock record{};
    std::copy(bytes.begin(), bytes.end(), record.begin());
    CheckLineEnds(bytes, result);
    result.storedCheck = StoredRecordCrc(record);
    result.computedCrc = Crc16(std::span<const std::uint8_t>(record).first(kMenuCrcLength));
    if (*result.storedCheck != *result.computedCrc) {
        result.problems.push_back("CRC mismatch: bytes 56 and 57 store " +
                                  Hex16(*result.storedCheck) + " but bytes 0..49 give " +
                                  Hex16(*result.computedCrc));
    }
    if (!result.Sound()) return;
    if (record == FixedFactoryRecord()) {
        InspectFactoryRecord(result);
        return;
    }

    std::vector<DecodedMenu> all;
    for (int model = 1; model <= kModelCount; ++model) {
        // Models are decoded in order from 1, so the reading of model m sits at all[m - 1]; the
        // lookups here and in ShowDecoded rely on that.
        all.push_back(DecodeMenuRecord(record, model));
        if (all.back().Fits()) result.fittingModels.push_back(model);
    }
    if (result.model) {
        const DecodedMenu& chosen = all[static_cast<std::size_t>(*result.model - 1)];
        if (!chosen.Fits()) {
            result.problems.push_back("not written by " + ModelText(*result.model) + ": " +
                                      Differences(chosen));
        }
        ShowDecoded(all, chosen, result);
        return;
    }
    if (!result.fittingModels.empty()) {
        ShowDecoded(all, all[static_cast<std::size_t>(result.fittingModels.front() - 1)], result);
        return;
    }
    // min_element keeps the first of equal counts, so a tie goes to the lowest model number.
    const auto closest = std::min_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.differences.size() < b.differences.size();
    });
    result.problems.push_back("no model writes these bytes; the closest, " +
                              ModelText(closest->model) + ", differs: " + Differences(*closest));
    ShowDecoded(all, *closest, result);
}

}  // namespace quorvel::cli
