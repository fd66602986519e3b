#pragma once
// Label texts of every window, in the 15 interface languages.

#include <string_view>

#include "common/language.hpp"

namespace quorvel {

// A label table, named by its English text. Where two tables share the English
// text the name carries the qualifier (PortMms / PortSmtp, PasswordAccount / PasswordSender).
enum class Label {
    // Main window
    SelectLanguage,
    CameraModel,
    CameraSetup,
    MmsSetup,
    SmtpSetup,
    ApplyProfileToCard,  // "Apply profile to card..."
    ClickForUpdates,     // "Click here to get the latest updates"
    // Editor buttons and labels shared by several editors
    Select,
    Generate,
    Read,          // reads the editor's file back from its folder
    SaveSettings,  // "Save settings...": the editor's values to a profile
    OpenSettings,  // "Open settings...": a profile's values into the editor
    Exit,
    Mode,
    Default,
    Off,
    Other,
    Folder,  // names the output folder field for a screen reader; no window shows it
    // Camera editors
    ImageSize,
    VideoSize,
    PictureNo,
    TimeStamp,
    SenseLevel,
    VideoLength,
    Interval,
    SetClock,
    Timer,
    Timer1,
    Timer2,
    SerialNo,
    TimeLapse,
    Start,  // "Start:"
    Stop,   // "Stop:"
    Hour,
    Min,
    Sec,
    DateFormat,
    GetTime,
    WirelessPwd,
    BeepSound,
    Coordinate,
    Dir,  // "Dir."
    Degree,
    Longitude,
    Latitude,
    CompassE,
    CompassW,
    CompassS,
    CompassN,
    SdCycle,  // start-up table
    SidePir,  // start-up table
    // Messaging editors (MMS and SMTP)
    PicturesPerDay,  // "Picture No./ day"
    NoteUnlimited,   // "Note: 0 = Unlimited"
    Country,
    Operator,
    SmsRemoteControl,
    H,
    Account,
    PasswordAccount,  // "Password" (account)
    PhoneNo,
    Apn,         // "APN", the same in every language
    Connection,  // names the APN/CSD list for a screen reader; no window shows it
    // MMS editors
    Mms,
    MmsMode,
    MmsStatus,
    Url,
    Gateway,
    PortMms,  // "Port" (MMS)
    Email,
    PhoneOrEmail,
    // SMTP editors
    SmtpMode,
    SmtpStatus,
    GprsSetting,
    Sender,
    Recipients,
    SmtpServer,
    PortSmtp,  // "Port" (SMTP)
    SenderEmail,
    PasswordSender,  // "Password" (sender)
    Email01,
    Sms,
};

std::u16string_view LabelText(Label key, Language language);

// The English text of a label, for diagnostics and tests.
std::u16string_view LabelKey(Label key);

}  // namespace quorvel
