#pragma once
// The values of one camera menu editor. Choice settings hold the position of the chosen
// option in its list (the code written to menu.dat), never its text.

#include <array>
#include <string>

namespace quorvel {

struct CameraSettings {
    int cameraMode = 0;
    int imageSize = 0;
    int videoSize = 0;
    int pictureNumber = 0;
    int videoLengthSeconds = 0;
    int intervalUnit = 0;  // 0 seconds, 1 minutes
    int intervalValue = 0;
    int senseLevel = 0;
    int timeStamp = 0;  // On/Off list: 0 is "On"
    int sidePir = 0;
    int dateFormat = 0;
    int timer1Switch = 0;
    int timer1StartHour = 0;
    int timer1StartMinute = 0;
    int timer1StopHour = 0;
    int timer1StopMinute = 0;
    int timer2Switch = 0;
    int timer2StartHour = 0;
    int timer2StartMinute = 0;
    int timer2StopHour = 0;
    int timer2StopMinute = 0;
    int timeLapseSwitch = 0;  // On/Off list: 0 is "On"
    int timeLapseHours = 0;
    int timeLapseMinutes = 0;
    int timeLapseSeconds = 0;
    int serialSwitch = 0;
    std::array<int, 4> serialCharacters{};  // left to right, "0".."9" = 0..9, "A".."Z" = 10..35
    int beepSound = 0;
    int sdCycle = 0;
    int pirDirRec = 0;
    int recycle = 0;
    int longitudeDirection = 0;
    int longitudeDegrees = 0;
    int longitudeMinutes = 0;
    int longitudeSeconds = 0;
    int latitudeDirection = 0;
    int latitudeDegrees = 0;
    int latitudeMinutes = 0;
    int latitudeSeconds = 0;
    int wirelessSwitch = 0;
    std::u16string wirelessPassword;
    std::u16string outputFolder;

    bool operator==(const CameraSettings&) const = default;
};

// One field of CameraSettings, in declaration order.
enum class CameraField {
    CameraMode,
    ImageSize,
    VideoSize,
    PictureNumber,
    VideoLengthSeconds,
    IntervalUnit,
    IntervalValue,
    SenseLevel,
    TimeStamp,
    SidePir,
    DateFormat,
    Timer1Switch,
    Timer1StartHour,
    Timer1StartMinute,
    Timer1StopHour,
    Timer1StopMinute,
    Timer2Switch,
    Timer2StartHour,
    Timer2StartMinute,
    Timer2StopHour,
    Timer2StopMinute,
    TimeLapseSwitch,
    TimeLapseHours,
    TimeLapseMinutes,
    TimeLapseSeconds,
    SerialSwitch,
    SerialCharacters,
    BeepSound,
    SdCycle,
    PirDirRec,
    Recycle,
    LongitudeDirection,
    LongitudeDegrees,
    LongitudeMinutes,
    LongitudeSeconds,
    LatitudeDirection,
    LatitudeDegrees,
    LatitudeMinutes,
    LatitudeSeconds,
    WirelessSwitch,
    WirelessPassword,
    OutputFolder,
};

// The field's name as it is written in code and in profiles ("videoLengthSeconds").
std::string_view FieldName(CameraField field);

// The integer behind a field; element picks one of the four serial characters. Nothing
// for the two text fields.
int* IntField(CameraSettings& settings, CameraField field, int element = 0);
const int* IntField(const CameraSettings& settings, CameraField field, int element = 0);

// The text behind wirelessPassword or outputFolder; nothing for the other fields.
std::u16string* TextField(CameraSettings& settings, CameraField field);
const std::u16string* TextField(const CameraSettings& settings, CameraField field);

}  // namespace quorvel
