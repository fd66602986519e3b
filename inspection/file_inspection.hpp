#pragma once
// What a menu.dat, setup.dat or smtp.dat holds: whether it is sound (length, CR LF, CRC and
// check value), which models write exactly these bytes, and every setting by its field name.
// Works on bytes only, so that arbitrary input can be fed to it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/field_description.hpp"
#include "common/services/clock.hpp"
#include "inspection/card_files.hpp"

namespace quorvel {

using FileKind = CardFileKind;

struct Addends {
    std::uint16_t mms = 0;
    std::uint16_t smtp = 0;
};

// One setting as the file holds it.
struct SettingReading {
    std::string name;
    FieldKind kind = FieldKind::Number;
    int number = 0;       // Choice: the stored code; Number: the value
    std::u16string text;  // Text: the value; Choice: the English option text, empty if unknown
    bool secret = false;
    bool fromPreset = false;  // Auto mode: the carrier preset's text, not a typed one
};

struct FileInspection {
    FileKind kind = FileKind::Menu;
    std::size_t length = 0;
    std::vector<std::string> problems;  // empty: the file is sound and fits
    std::vector<std::string> notes;     // worth knowing, but no fault of the file

    std::optional<int> model;                  // the model asked for
    std::vector<int> fittingModels;            // the models that write exactly these bytes
    std::optional<int> readAsModel;            // whose field names and option texts are shown
    bool factoryRecord = false;                // menu.dat: the fixed factory record, no settings
    std::optional<std::uint16_t> storedCheck;  // menu.dat: the stored CRC; else the check value
    std::optional<std::uint16_t> computedCrc;
    std::optional<std::uint16_t> carriedAddend;   // messaging files
    std::optional<std::uint16_t> expectedAddend;  // messaging files
    std::optional<std::uint8_t> languageByte;
    std::optional<std::uint8_t> tvModeByte;
    std::optional<CapturedClock> clock;  // menu.dat
    std::vector<SettingReading> settings;
    std::vector<std::string> unstoredFields;  // settings of the class the file does not carry

    bool Sound() const { return problems.empty(); }
};

// model: read the file as this model writes it (1..17); nothing: find the models that fit.
FileInspection InspectFile(FileKind kind, std::span<const std::uint8_t> bytes,
                           std::optional<int> model, const Addends& addends);

}  // namespace quorvel
