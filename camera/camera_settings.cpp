/*
 * Connects each CameraField with its name and its storage inside CameraSettings, so that other
 * code can reach a setting by enumerator instead of by member. One table of member pointers drives
 * all lookups, and RowOf is the single way into it. The accessors return pointers into the
 * caller's own object, with null meaning that the field has another kind of value. Serial
 * characters are the exception: four integers share one field, and IntField resolves them by
 * element before it consults the table.
 */
#include "camera/camera_settings.hpp"

#include <algorithm>
#include <string_view>

namespace quorvel {
namespace {

using F = CameraField;
using S = CameraSettings;

// At most one of the two member pointers is set, and that decides which accessor answers for the
// field. For serialCharacters both are null, because an array is neither a single int nor a text.
struct FieldRow {
    CameraField field;
    std::string_view name;
    int S::*number;           // null for serialCharacters and the texts
    std::u16string S::*text;  // null for the integers
};

// clang-format off
constexpr FieldRow kFields[] = {
    {F::CameraMode,         "cameraMode",         &S::cameraMode,         nullptr},
    {F::ImageSize,          "imageSize",          &S::imageSize,          nullptr},
    {F::VideoSize,          "videoSize",          &S::videoSize,          nullptr},
    {F::PictureNumber,      "pictureNumber",      &S::pictureNumber,      nullptr},
    {F::VideoLengthSeconds, "videoLengthSeconds", &S::videoLengthSeconds, nullptr},
    {F::IntervalUnit,       "intervalUnit",       &S::intervalUnit,       nullptr},
    {F::IntervalValue,      "intervalValue",      &S::intervalValue,      nullptr},
    {F::SenseLevel,         "senseLevel",         &S::senseLevel,         nullptr},
    {F::TimeStamp,          "timeStamp",          &S::timeStamp,          nullptr},
    {F::SidePir,            "sidePir",            &S::sidePir,            nullptr},
    {F::DateFormat,         "dateFormat",         &S::dateFormat,         nullptr},
    {F::Timer1Switch,       "timer1Switch",       &S::timer1Switch,       nullptr},
    {F::Timer1StartHour,    "timer1StartHour",    &S::timer1StartHour,    nullptr},
    {F::Timer1StartMinute,  "timer1StartMinute",  &S::timer1StartMinute,  nullptr},
    {F::Timer1StopHour,     "timer1StopHour",     &S::timer1StopHour,     nullptr},
    {F::Timer1StopMinute,   "timer1StopMinute",   &S::timer1StopMinute,   nullptr},
    {F::Timer2Switch,       "timer2Switch",       &S::timer2Switch,       nullptr},
    {F::Timer2StartHour,    "timer2StartHour",    &S::timer2StartHour,    nullptr},
    {F::Timer2StartMinute,  "timer2StartMinute",  &S::timer2StartMinute,  nullptr},
    {F::Timer2StopHour,     "timer2StopHour",     &S::timer2StopHour,     nullptr},
    {F::Timer2StopMinute,   "timer2StopMinute",   &S::timer2StopMinute,   nullptr},
    {F::TimeLapseSwitch,    "timeLapseSwitch",    &S::timeLapseSwitch,    nullptr},
    {F::TimeLapseHours,     "timeLapseHours",     &S::timeLapseHours,     nullptr},
    {F::TimeLapseMinutes,   "timeLapseMinutes",   &S::timeLapseMinutes,   nullptr},
    {F::TimeLapseSeconds,   "timeLapseSeconds",   &S::timeLapseSeconds,   nullptr},
    {F::SerialSwitch,       "serialSwitch",       &S::serialSwitch,       nullptr},
    {F::SerialCharacters,   "serialCharacters",   nullptr,                nullptr},
    {F::BeepSound,          "beepSound",          &S::beepSound,          nullptr},
    {F::SdCycle,            "sdCycle",            &S::sdCycle,            nullptr},
    {F::PirDirRec,          "pirDirRec",          &S::pirDirRec,          nullptr},
    {F::Recycle,            "recycle",            &S::recycle,            nullptr},
    {F::LongitudeDirection, "longitudeDirection", &S::longitudeDirection, nullptr},
    {F::LongitudeDegrees,   "longitudeDegrees",   &S::longitudeDegrees,   nullptr},
    {F::LongitudeMinutes,   "longitudeMinutes",   &S::longitudeMinutes,   nullptr},
    {F::LongitudeSeconds,   "longitudeSeconds",   &S::longitudeSeconds,   nullptr},
    {F::LatitudeDirection,  "latitudeDirection",  &S::latitudeDirection,  nullptr},
    {F::LatitudeDegrees,    "latitudeDegrees",    &S::latitudeDegrees,    nullptr},
    {F::LatitudeMinutes,    "latitudeMinutes",    &S::latitudeMinutes,    nullptr},
    {F::LatitudeSeconds,    "latitudeSeconds",    &S::latitudeSeconds,    nullptr},
    {F::WirelessSwitch,     "wirelessSwitch",     &S::wirelessSwitch,     nullptr},
    {F::WirelessPassword,   "wirelessPassword",   nullptr,                &S::wirelessPassword},
    {F::OutputFolder,       "outputFolder",       nullptr,                &S::outputFolder},
};
// clang-format on

const FieldRow& RowOf(CameraField field) {
    // The result is dereferenced without a test for the end, so every enumerator needs a row in
    // kFields; add the row together with the enumerator.
    return *std::find_if(std::begin(kFields), std::end(kFields),
                         [field](const FieldRow& row) { return row.field == field; });
}

}  // namespace

// The view refers to a string literal and stays valid for the whole run.
std::string_view FieldName(CameraField field) {
    return RowOf(field).name;
}

// The pointer leads into settings, so it lasts only as long as that object, and writing through it
// changes the setting directly. For fields other than SerialCharacters, element is ignored.
int* IntField(CameraSettings& settings, CameraField field, int element) {
    if (field == F::SerialCharacters) {
        // Elements 0 to 3 are accepted; -1 or 4 gives null rather than an address outside the
        // array. The sign is tested first, as the cast to size_t below would turn a negative
        // number into a huge one.
        if (element < 0 || element >= static_cast<int>(settings.serialCharacters.size())) {
            return nullptr;
        }
        return &settings.serialCharacters[static_cast<std::size_t>(element)];
    }
    const FieldRow& row = RowOf(field);
    // A null member pointer marks the text fields and must be tested before it is applied to the
    // object.
    return row.number ? &(settings.*row.number) : nullptr;
}

const int* IntField(const CameraSettings& settings, CameraField field, int element) {
    // Dropping const only selects the other overload, which takes an address and writes nothing;
    // the result is const again on return.
    return IntField(const_cast<CameraSettings&>(settings), field, element);
}

const std::u16string* TextField(const CameraSettings& settings, CameraField field) {
    // Without the cast this call would pick this same const overload and recurse without end.
    return TextField(const_cast<CameraSettings&>(settings), field);
}

std::u16string* TextField(CameraSettings& settings, CameraField field) {
    const FieldRow& row = RowOf(field);
    // Only wirelessPassword and outputFolder have a text pointer; any integer field, serial
    // characters included, gives null.
    return row.text ? &(settings.*row.text) : nullptr;
}

}  // namespace quorvel
