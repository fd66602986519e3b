/*
 * Builds the menu.dat record in memory. EncodeMenuRecord starts from a blank record, walks the
 * class's layout, asks ValueOf for each byte and adds the CRC last. The fixed factory record takes
 * the same route without a layout. The reader encodes its result again with this code to find
 * bytes that do not fit, so a change here also changes which files are accepted.
 */
#include "camera/menu_record.hpp"

#include <span>
#include <vector>

#include "camera/menu_layout.hpp"
#include "camera/value_rules.hpp"
#include "common/crc16.hpp"

namespace quorvel {
namespace {

int ValueOf(const MenuByte& b, const CameraSettings& s, const CapturedClock& clock,
            std::uint8_t languageByte, std::uint8_t tvModeByte) {
    switch (b.source) {
        case MenuSource::Field:
            return *IntField(s, b.field, b.element);
        case MenuSource::VideoLength:
            // 10 seconds are stored as 9.
            return s.videoLengthSeconds - 1;
        case MenuSource::Interval:
            // Adding 128 sets bit 7 for values up to 127: 30 minutes give 30, 30 seconds give 158
            // (0x9E).
            return s.intervalUnit == kIntervalMinutes ? s.intervalValue : s.intervalValue + 128;
        case MenuSource::Year:
            // The clamp keeps the result within 0..21; 2040 is stored as 21, like 2031.
            return ClampCameraYear(clock.year) - kFirstCameraYear;
        case MenuSource::Month:
            return clock.month;
        case MenuSource::Day:
            return clock.day;
        case MenuSource::Hour:
            return clock.hour;
        case MenuSource::Minute:
            return clock.minute;
        case MenuSource::Second:
            return clock.second;
        case MenuSource::Language:
            return languageByte;
        case MenuSource::TvMode:
            return tvModeByte;
        case MenuSource::Constant:
            return b.element;
        case MenuSource::PasswordDigit:
            return WirelessPasswordDigits(s.wirelessPassword)[static_cast<std::size_t>(b.element)];
    }
    return 0;
}

void StoreMenuCrc(RecordBlock& record) {
    StoreRecordCrc(record, Crc16(std::span<const std::uint8_t>(record.data(), kMenuCrcLength)));
}

}  // namespace

RecordBlock EncodeMenuRecord(CameraEditorClass editor, const CameraSettings& settings,
                             const CapturedClock& clock, std::uint8_t languageByte,
                             std::uint8_t tvModeByte) {
    RecordBlock record = BlankRecord();
    for (const MenuByte& b : MenuLayoutOf(editor)) {
        record[b.position] =
            static_cast<std::uint8_t>(ValueOf(b, settings, clock, languageByte, tvModeByte));
    }
    // Must follow the loop, since the CRC covers bytes that the loop writes.
    StoreMenuCrc(record);
    return record;
}

RecordBlock FixedFactoryRecord() {
    RecordBlock record = BlankRecord();
    for (std::size_t i = 0; i < 4; ++i) record[i] = 0xFF;
    StoreMenuCrc(record);
    return record;
}

}  // namespace quorvel
