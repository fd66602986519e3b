#pragma once
// Reading menu.dat back: the exact inverse of EncodeMenuRecord over the same byte layout.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "camera/camera_settings.hpp"
#include "camera/rule_breaks.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/reading.hpp"
#include "common/record.hpp"
#include "common/services/clock.hpp"

namespace quorvel {

struct MenuByteDifference {
    std::size_t position;
    std::uint8_t found;
    std::uint8_t expected;  // what the class writes there for the settings read
};

// The record is read when problem is None. Otherwise the first of: WrongLength (not exactly
// one 60-byte record), NoLineEnd (bytes 58 and 59), CheckMismatch (bytes 56 and 57 do not hold
// the CRC of bytes 0..49), FactoryRecord (the fixed factory record, which carries no
// settings), ForeignValues (a value outside this model's lists or ranges: another model or
// class), RuleBroken (every byte fits, but the editor's rules would change a value).
struct MenuReading {
    ReadReason problem = ReadReason::None;
    ReadDetail detail;
    // Filled as far as the bytes allow (also with ForeignValues, for showing the file);
    // settings the record does not carry keep the values the model's editor opens with.
    CameraSettings settings;
    CapturedClock clock;
    std::uint8_t languageByte = 0;
    std::uint8_t tvModeByte = 0;
    std::vector<MenuByteDifference> differences;  // ForeignValues: the bytes that do not fit
    std::vector<CameraField> unstoredFields;      // settings of the class the record lacks
    // The first value as the bytes give it that the class cannot hold or that the editor's
    // rules would change; with ForeignValues too, when a value shows why.
    std::optional<RuleBreak> ruleBreak;
    explicit operator bool() const { return problem == ReadReason::None; }
};

MenuReading DecodeMenuRecord(CameraEditorClass editor, int model,
                             std::span<const std::uint8_t> bytes);

// The checks of a menu.dat that no model changes: its length, CR LF and CRC. Read refuses a
// file on the first that fails; inspect shows each of them.
struct MenuRecordChecks {
    std::vector<ReadFailure> failures;  // WrongLength alone, else NoLineEnd, then CheckMismatch
    std::optional<RecordBlock> record;  // a file of the right length
    std::uint16_t storedCrc = 0;        // bytes 56 and 57, of a file of the right length
    std::uint16_t computedCrc = 0;      // the CRC of bytes 0..49
    bool Sound() const { return failures.empty(); }
};

MenuRecordChecks CheckMenuRecord(std::span<const std::uint8_t> bytes);

}  // namespace quorvel
