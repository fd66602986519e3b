/*
 * Describes menu.dat as data: tables that pair a byte position with the source of its value. A
 * class's layout is the common table followed by the parts that ClassBytes picks for it, joined
 * into one list by MenuLayoutOf. Code that walks the list needs no knowledge of classes, so moving
 * a setting means changing a table here. Within a class the parts must not name the same position
 * twice, or the later entry would overwrite the earlier one when a record is written.
 */
#include "camera/menu_layout.hpp"

#include <span>

namespace quorvel {
namespace {

using F = CameraField;

// clang-format off
// Bytes 0..30 except byte 9, the same in every class.
constexpr MenuByte kCommonBytes[] = {
    {0,  MenuSource::Field, F::CameraMode},
    {1,  MenuSource::Field, F::ImageSize},
    {2,  MenuSource::Field, F::VideoSize},
    {3,  MenuSource::Field, F::PictureNumber},
    {4,  MenuSource::VideoLength},
    {5,  MenuSource::Field, F::TimeStamp},
    {6,  MenuSource::Interval},
    {7,  MenuSource::Field, F::SenseLevel},
    {8,  MenuSource::Field, F::Timer1Switch},
    {10, MenuSource::Field, F::TimeLapseSwitch},
    {11, MenuSource::Field, F::TimeLapseHours},
    {12, MenuSource::Field, F::TimeLapseMinutes},
    {13, MenuSource::Field, F::TimeLapseSeconds},
    {14, MenuSource::Year},
    {15, MenuSource::Month},
    {16, MenuSource::Day},
    {17, MenuSource::Hour},
    {18, MenuSource::Minute},
    {19, MenuSource::Second},
    {20, MenuSource::Field, F::Timer1StartHour},
    {21, MenuSource::Field, F::Timer1StartMinute},
    {22, MenuSource::Field, F::Timer1StopHour},
    {23, MenuSource::Field, F::Timer1StopMinute},
    {24, MenuSource::Field, F::SerialSwitch},
    {25, MenuSource::Field, F::SerialCharacters, 0},
    {26, MenuSource::Field, F::SerialCharacters, 1},
    {27, MenuSource::Field, F::SerialCharacters, 2},
    {28, MenuSource::Field, F::SerialCharacters, 3},
    {29, MenuSource::Language},
    {30, MenuSource::TvMode},
};

// Byte 9 and bytes 31..55 of each class, in parts that several classes share; unnamed
// bytes stay 0.
constexpr MenuByte kSidePirAt9[] = {{9, MenuSource::Field, F::SidePir}};
// For a Constant the last number is the byte's value. CameraMode merely fills the place before it
// and is not read, so these bytes do not depend on the user's settings.
constexpr MenuByte kSidePirOnAt9[] = {{9, MenuSource::Constant, F::CameraMode, 1}};
constexpr MenuByte kSidePirOffAt9[] = {{9, MenuSource::Constant, F::CameraMode, 0}};
// Repeats the setting of byte 9 for the classes that list both parts. When a record is read, this
// entry comes later in the list, so its value is the one that remains if the two bytes differ and
// the class holds both.
constexpr MenuByte kSidePirAgainAt51[] = {{51, MenuSource::Field, F::SidePir}};

// generic, KD, KJ, KL
constexpr MenuByte kTimer2At31[] = {
    {31, MenuSource::Field, F::Timer2Switch},
    {32, MenuSource::Field, F::Timer2StartHour},
    {33, MenuSource::Field, F::Timer2StartMinute},
    {34, MenuSource::Field, F::Timer2StopHour},
    {35, MenuSource::Field, F::Timer2StopMinute},
};

// KB, KF: Beep Sound and SD Cycle first, Timer2 moved to 33..37
constexpr MenuByte kBeepSdCycleTimer2At31[] = {
    {31, MenuSource::Field, F::BeepSound},
    {32, MenuSource::Field, F::SdCycle},
    {33, MenuSource::Field, F::Timer2Switch},
    {34, MenuSource::Field, F::Timer2StartHour},
    {35, MenuSource::Field, F::Timer2StartMinute},
    {36, MenuSource::Field, F::Timer2StopHour},
    {37, MenuSource::Field, F::Timer2StopMinute},
};

// Fits behind kTimer2At31, which ends at byte 35. It cannot be joined with the KB and KF part,
// which already uses bytes 36 and 37.
constexpr MenuByte kKJExtras[] = {
    {36, MenuSource::Field, F::Recycle},
    {40, MenuSource::Field, F::LongitudeDirection},
    {41, MenuSource::Field, F::LongitudeDegrees},
    {42, MenuSource::Field, F::LongitudeMinutes},
    {43, MenuSource::Field, F::LongitudeSeconds},
    {44, MenuSource::Field, F::LatitudeDirection},
    {45, MenuSource::Field, F::LatitudeDegrees},
    {46, MenuSource::Field, F::LatitudeMinutes},
    {47, MenuSource::Field, F::LatitudeSeconds},
};

// The four digits take bytes 36..39, one digit per byte, with the last number as the index into
// the password. Byte 36 is Recycle in KJ, so the same byte means different things in different
// classes.
constexpr MenuByte kKLExtras[] = {
    {36, MenuSource::PasswordDigit, F::WirelessPassword, 0},
    {37, MenuSource::PasswordDigit, F::WirelessPassword, 1},
    {38, MenuSource::PasswordDigit, F::WirelessPassword, 2},
    {39, MenuSource::PasswordDigit, F::WirelessPassword, 3},
    {40, MenuSource::Field, F::WirelessSwitch},
    {48, MenuSource::Field, F::DateFormat},
};
// clang-format on

using ByteParts = std::vector<std::span<const MenuByte>>;

// The parts are spans over the constant tables above, which live as long as the program, so
// returning them copies no entries and leaves nothing dangling.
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
        // Leaves the switch for the return below, which also serves a value that no case names.
        case CameraEditorClass::CQuorvelCameraMenu:
            break;
    }
    return {kSidePirAt9, kTimer2At31, kSidePirAgainAt51};
}

}  // namespace

std::vector<MenuByte> MenuLayoutOf(CameraEditorClass editor) {
    ByteParts parts = ClassBytes(editor);
    // The common part goes in front, so its entries come first in the layout. KD for example gets
    // 30 common entries, 1 for byte 9 and 5 for Timer2, 36 together.
    parts.insert(parts.begin(), kCommonBytes);
    std::vector<MenuByte> layout;
    for (const auto bytes : parts) layout.insert(layout.end(), bytes.begin(), bytes.end());
    return layout;
}

}  // namespace quorvel
