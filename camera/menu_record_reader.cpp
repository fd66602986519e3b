/*
 * Reads menu.dat back into settings and explains a refusal. CheckMenuRecord first judges what no
 * class changes; then DecodeMenuRecord walks the class's layout and lets Take store each byte. The
 * reading is encoded again and compared with the file, which shows bytes the class would not have
 * written. Two copies of the settings run side by side: the reading holds the accepted values,
 * while raw holds the numeric settings unfiltered for the rule check.
 */
#include "camera/menu_record_reader.hpp"

#include <algorithm>

#include "camera/camera_options.hpp"
#include "camera/menu_layout.hpp"
#include "camera/menu_record.hpp"
#include "camera/rule_breaks.hpp"
#include "camera/value_rules.hpp"
#include "common/crc16.hpp"
#include "common/hex_text.hpp"
#include "common/record.hpp"

namespace quorvel {
namespace {

// Bytes 56..59 hold the CRC and CR LF, checked on their own.
constexpr std::size_t kSettingBytes = 56;

// Stores one byte into the reading; a value the class cannot hold is left out, so that
// encoding the reading again shows the byte as a difference. `raw` takes every value as the
// bytes give it, for judging them.
void Take(const MenuByte& b, std::uint8_t byte, CameraEditorClass editor, int model, MenuReading& r,
          CameraSettings& raw) {
    CameraSettings& s = r.settings;
    switch (b.source) {
        case MenuSource::Field:
            *IntField(raw, b.field, b.element) = byte;
            // The value left out keeps what the editor opens with, so encoding again writes that
            // instead and the byte differs.
            if (HoldsValue(editor, model, b.field, byte)) *IntField(s, b.field, b.element) = byte;
            break;
        case MenuSource::VideoLength:
            // The sum is an int, so byte 255 gives 256 and does not wrap to 0.
            raw.videoLengthSeconds = byte + 1;
            if (HoldsValue(editor, model, CameraField::VideoLengthSeconds, byte + 1)) {
                s.videoLengthSeconds = byte + 1;
            }
            break;
        case MenuSource::Interval: {
            // The reverse of the encoder's + 128: 0x9E has bit 7 set and gives 30 seconds, 0x1E
            // gives 30 minutes.
            const int unit = (byte & 0x80) != 0 ? kIntervalSeconds : kIntervalMinutes;
            const int value = byte & 0x7F;
            raw.intervalUnit = unit;
            raw.intervalValue = value;
            // Unit and value share one byte, so they are taken together or not at all; a new unit
            // beside an old number would be an interval the file never held.
            if (HoldsValue(editor, model, CameraField::IntervalValue, value)) {
                s.intervalUnit = unit;
                s.intervalValue = value;
            }
            break;
        }
        case MenuSource::Year:
            // No range test is needed here. Byte 30 gives 2040, which the encoder clamps to 2031
            // and writes as 21, so the byte turns up among the differences.
            r.clock.year = kFirstCameraYear + byte;
            break;
        case MenuSource::Month:
            r.clock.month = byte;
            break;
        case MenuSource::Day:
            r.clock.day = byte;
            break;
        case MenuSource::Hour:
            r.clock.hour = byte;
            break;
        case MenuSource::Minute:
            r.clock.minute = byte;
            break;
        case MenuSource::Second:
            r.clock.second = byte;
            break;
        case MenuSource::Language:
            r.languageByte = byte;
            break;
        case MenuSource::TvMode:
            r.tvModeByte = byte;
            break;
        case MenuSource::Constant:
            break;  // compared below
        case MenuSource::PasswordDigit: {
            const auto at = static_cast<std::size_t>(b.element);
            // The text grows to reach the digit's place, with '0' filling any gap. Bytes 1, 12, 3,
            // 4 give "1", then nothing for 12, then "103" and "1034".
            if (byte <= 9) {
                s.wirelessPassword.resize(std::max(s.wirelessPassword.size(), at + 1), u'0');
                s.wirelessPassword[at] = static_cast<char16_t>(u'0' + byte);
            }
            break;
        }
    }
}

// Lists the settings that a layout carries. Clock, language and TV mode bytes belong to no
// setting, and a Constant is left out because its field is a mere filler; a class that writes byte
// 9 as a constant thus does not count Side PIR as stored from it.
std::vector<CameraField> StoredFields(const std::vector<MenuByte>& layout) {
    std::vector<CameraField> stored;
    for (const MenuByte& b : layout) {
        switch (b.source) {
            case MenuSource::Field:
            case MenuSource::PasswordDigit:
                stored.push_back(b.field);
                break;
            case MenuSource::VideoLength:
                stored.push_back(CameraField::VideoLengthSeconds);
                break;
            case MenuSource::Interval:
                stored.push_back(CameraField::IntervalUnit);
                stored.push_back(CameraField::IntervalValue);
                break;
            default:
                break;
        }
    }
    return stored;
}

std::vector<CameraField> UnstoredFields(CameraEditorClass editor,
                                        const std::vector<MenuByte>& layout) {
    const std::vector<CameraField> stored = StoredFields(layout);
    std::vector<CameraField> unstored;
    for (CameraField field : SettingsOf(editor)) {
        // The folder is skipped because it is not expected in a record, so its absence is not
        // worth reporting.
        if (field == CameraField::OutputFolder) continue;
        if (std::find(stored.begin(), stored.end(), field) == stored.end()) {
            unstored.push_back(field);
        }
    }
    return unstored;
}

}  // namespace

MenuReading DecodeMenuRecord(CameraEditorClass editor, int model,
                             std::span<const std::uint8_t> bytes) {
    MenuReading r;
    // Returns a copy of r as filled so far, so a late refusal still carries the settings and
    // differences, while one before the layout walk carries just the reason and detail.
    auto refuse = [&r](ReadReason reason, ReadDetail detail) {
        r.problem = reason;
        r.detail = std::move(detail);
        return r;
    };
    const MenuRecordChecks checks = CheckMenuRecord(bytes);
    if (!checks.Sound()) {
        return refuse(checks.failures.front().reason, checks.failures.front().detail);
    }
    const RecordBlock& record = *checks.record;
    // This record passes the length, line end and CRC checks, so it has to be recognised before
    // its FF bytes are taken for settings.
    if (record == FixedFactoryRecord()) return refuse(ReadReason::FactoryRecord, {});

    const std::vector<MenuByte> layout = MenuLayoutOf(editor);
    r.settings = InitialSettings(model, u"");
    // Emptied so that the password comes from the file's digits alone and not partly from the
    // opening value.
    r.settings.wirelessPassword.clear();
    r.unstoredFields = UnstoredFields(editor, layout);
    // Copied after the opening values are set, so that settings the record lacks are judged with
    // those values and not with blanks.
    CameraSettings raw = r.settings;
    for (const MenuByte& b : layout) Take(b, record[b.position], editor, model, r, raw);
    r.ruleBreak = FirstRuleBreak(editor, model, raw);

    // Whatever the class would write differently (a value it cannot hold, a constant, a byte
    // it leaves 0) marks a file of another model or class.
    const RecordBlock again =
        EncodeMenuRecord(editor, r.settings, r.clock, r.languageByte, r.tvModeByte);
    // Runs past the CRC's 50 bytes up to byte 55. With byte 9 = 1 and byte 51 = 0 in KJ, both held
    // by the class, the later 0 stays, the encoder writes 0 to both, and byte 9 is reported.
    for (std::size_t i = 0; i < kSettingBytes; ++i) {
        if (record[i] != again[i]) r.differences.push_back({i, record[i], again[i]});
    }
    // Tested before the rule break, so a file with both problems is refused as ForeignValues;
    // r.ruleBreak is set by then and goes along.
    if (!r.differences.empty()) {
        const MenuByteDifference& first = r.differences.front();
        return refuse(ReadReason::ForeignValues, {"byte " + std::to_string(first.position),
                                                  Hex8(first.found), Hex8(first.expected)});
    }
    if (r.ruleBreak) {
        return refuse(ReadReason::RuleBroken, {std::string(FieldName(r.ruleBreak->field)),
                                               std::to_string(r.ruleBreak->value), ""});
    }
    return r;
}

MenuRecordChecks CheckMenuRecord(std::span<const std::uint8_t> bytes) {
    MenuRecordChecks checks;
    if (bytes.size() != kRecordSize) {
        checks.failures.push_back({ReadReason::WrongLength,
                                   {"length", std::to_string(bytes.size()) + " bytes",
                                    std::to_string(kRecordSize) + " bytes"}});
        // Nothing further can be checked without a full record: the copy below needs exactly
        // kRecordSize bytes. The later checks do not return early, so a missing line end and a
        // wrong CRC are both listed.
        return checks;
    }
    RecordBlock& record = checks.record.emplace();
    std::copy(bytes.begin(), bytes.end(), record.begin());
    if (!HasLineEnd(record)) {
        checks.failures.push_back(
            {ReadReason::NoLineEnd,
             {"bytes 58 and 59", Hex8(record[58]) + " " + Hex8(record[59]), "0D 0A"}});
    }
    checks.storedCrc = StoredRecordCrc(record);
    checks.computedCrc = Crc16(bytes.first(kMenuCrcLength));
    if (checks.storedCrc != checks.computedCrc) {
        checks.failures.push_back(
            {ReadReason::CheckMismatch,
             {"bytes 56 and 57", Hex16(checks.storedCrc), Hex16(checks.computedCrc)}});
    }
    return checks;
}

}  // namespace quorvel
