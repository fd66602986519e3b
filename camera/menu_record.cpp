#include "camera/menu_record.hpp"

#include <span>
#include <vector>

#include "camera/value_rules.hpp"
#include "common/crc16.hpp"
#include "common/output_path.hpp"

namespace quorvel {
namespace {

using F = CameraField;

enum class Source {
    Field,        // a CameraSettings integer (element: the serial character)
    VideoLength,  // seconds minus 1
    Interval,     // minutes as they are, seconds with bit 7 set
    Year,         // minus 2010
    Month,
    Day,
    Hour,
    Minute,
    Second,
    Language,
    TvMode,
    Constant,       // value
    PasswordDigit,  // element: which of the four Wireless PWD digits
};

struct MenuByte {
    std::size_t position;
    Source source;
    CameraField field = F::CameraMode;
    int element = 0;  // serial character or password digit; the value of a Constant
};

// clang-format off
// Bytes 0..30 except byte 9, the same in every class.
constexpr MenuByte kCommonBytes[] = {
    {0,  Source::Field, F::CameraMode},
    {1,  Source::Field, F::ImageSize},
    {2,  Source::Field, F::VideoSize},
    {3,  Source::Field, F::PictureNumber},
    {4,  Source::VideoLength},
    {5,  Source::Field, F::TimeStamp},
    {6,  Source::Interval},
    {7,  Source::Field, F::SenseLevel},
    {8,  Source::Field, F::Timer1Switch},
    {10, Source::Field, F::TimeLapseSwitch},
    {11, Source::Field, F::TimeLapseHours},
    {12, Source::Field, F::TimeLapseMinutes},
    {13, Source::Field, F::TimeLapseSeconds},
    {14, Source::Year},
    {15, Source::Month},
    {16, Source::Day},
    {17, Source::Hour},
    {18, Source::Minute},
    {19, Source::Second},
    {20, Source::Field, F::Timer1StartHour},
    {21, Source::Field, F::Timer1StartMinute},
    {22, Source::Field, F::Timer1StopHour},
    {23, Source::Field, F::Timer1StopMinute},
    {24, Source::Field, F::SerialSwitch},
    {25, Source::Field, F::SerialCharacters, 0},
    {26, Source::Field, F::SerialCharacters, 1},
    {27, Source::Field, F::SerialCharacters, 2},
    {28, Source::Field, F::SerialCharacters, 3},
    {29, Source::Language},
    {30, Source::TvMode},
};

// Byte 9 and bytes 31..55 of each class, in parts that several classes share; unnamed
// bytes stay 0.
constexpr MenuByte kSidePirAt9[] = {{9, Source::Field, F::SidePir}};
constexpr MenuByte kSidePirOnAt9[] = {{9, Source::Constant, F::CameraMode, 1}};
constexpr MenuByte kSidePirOffAt9[] = {{9, Source::Constant, F::CameraMode, 0}};
constexpr MenuByte kSidePirAgainAt51[] = {{51, Source::Field, F::SidePir}};

// generic, KD, KJ, KL
constexpr MenuByte kTimer2At31[] = {
    {31, Source::Field, F::Timer2Switch},
    {32, Source::Field, F::Timer2StartHour},
    {33, Source::Field, F::Timer2StartMinute},
    {34, Source::Field, F::Timer2StopHour},
    {35, Source::Field, F::Timer2StopMinute},
};

// KB, KF: Beep Sound and SD Cycle first, Timer2 moved to 33..37
constexpr MenuByte kBeepSdCycleTimer2At31[] = {
    {31, Source::Field, F::BeepSound},
    {32, Source::Field, F::SdCycle},
    {33, Source::Field, F::Timer2Switch},
    {34, Source::Field, F::Timer2StartHour},
    {35, Source::Field, F::Timer2StartMinute},
    {36, Source::Field, F::Timer2StopHour},
    {37, Source::Field, F::Timer2StopMinute},
};

constexpr MenuByte kKJExtras[] = {
    {36, Source::Field, F::Recycle},
    {40, Source::Field, F::LongitudeDirection},
    {41, Source::Field, F::LongitudeDegrees},
    {42, Source::Field, F::LongitudeMinutes},
    {43, Source::Field, F::LongitudeSeconds},
    {44, Source::Field, F::LatitudeDirection},
    {45, Source::Field, F::LatitudeDegrees},
    {46, Source::Field, F::LatitudeMinutes},
    {47, Source::Field, F::LatitudeSeconds},
};

constexpr MenuByte kKLExtras[] = {
    {36, Source::PasswordDigit, F::WirelessPassword, 0},
    {37, Source::PasswordDigit, F::WirelessPassword, 1},
    {38, Source::PasswordDigit, F::WirelessPassword, 2},
    {39, Source::PasswordDigit, F::WirelessPassword, 3},
    {40, Source::Field, F::WirelessSwitch},
    {48, Source::Field, F::DateFormat},
};
// clang-format on

using ByteParts = std::vector<std::span<const MenuByte>>;

ByteParts ClassBytes(CameraEditorClass editor) {
    switch (editor) {
        case CameraEditorClass::CQuorvelKBMenu:
            return {kSidePirAt9, kBeepSdCycleTimer2At31};
        case CameraEditorClass::CQuorvelKDMenu:
            return {kSidePirOnAt9, kTimer2At31};
        case CameraEditorClass::CQuorvelKFMenu:
            return {kSidePirOffAt9, kBeepSdCycleTimer2At31};
        case CameraEditorClass::CQuorvelKJMenu:
            return {kSidePirAt9, kTimer2At31, kKJExtras, kSidePirAgainAt51};
        case CameraEditorClass::CQuorvelKLMenu:
            return {kSidePirOffAt9, kTimer2At31, kKLExtras};
        case CameraEditorClass::CQuorvelCameraMenu:
            break;
    }
    return {kSidePirAt9, kTimer2At31, kSidePirAgainAt51};
}

int ValueOf(const MenuByte& b, const CameraSettings& s, const CapturedClock& clock,
            std::uint8_t languageByte, std::uint8_t tvModeByte) {
    switch (b.source) {
        case Source::Field:
            return *IntField(s, b.field, b.element);
        case Source::VideoLength:
            return s.videoLengthSeconds - 1;
        case Source::Interval:
            return s.intervalUnit == kIntervalMinutes ? s.intervalValue : s.intervalValue + 128;
        case Source::Year:
            return ClampCameraYear(clock.year) - kFirstCameraYear;
        case Source::Month:
            return clock.month;
        case Source::Day:
            return clock.day;
        case Source::Hour:
            return clock.hour;
        case Source::Minute:
            return clock.minute;
        case Source::Second:
            return clock.second;
        case Source::Language:
            return languageByte;
        case Source::TvMode:
            return tvModeByte;
        case Source::Constant:
            return b.element;
        case Source::PasswordDigit:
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
    ByteParts parts = ClassBytes(editor);
    parts.insert(parts.begin(), kCommonBytes);
    for (const auto bytes : parts) {
        for (const MenuByte& b : bytes) {
            record[b.position] =
                static_cast<std::uint8_t>(ValueOf(b, settings, clock, languageByte, tvModeByte));
        }
    }
    StoreMenuCrc(record);
    return record;
}

RecordBlock FixedFactoryRecord() {
    RecordBlock record = BlankRecord();
    for (std::size_t i = 0; i < 4; ++i) record[i] = 0xFF;
    StoreMenuCrc(record);
    return record;
}

FileResult WriteMenuFile(FileWriter& files, std::u16string_view folder, const RecordBlock& record) {
    return files.WriteFile(OutputPath(folder, kMenuFileName), record);
}

}  // namespace quorvel
