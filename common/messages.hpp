#pragma once
// Message box texts. Messages exist in English and Chinese only: the Chinese text is
// shown when the interface runs in Chinese, the English text in every other language.

#include <string>
#include <string_view>

namespace quorvel {

enum class Message {
    // Camera editors
    CameraMenuGenerated,           // generic, KD, KJ, KL
    ConfigurationGenerated,        // KB, KF
    FactoryGeneratedLeadingBlank,  // generic, KD, KJ, KL: Chinese text starts with a blank
    FactoryGenerated,              // KB, KF
    // MMS editors
    PhoneError01,
    PhoneError01SetPhone1,  // English "Phone No. Error(01)", Chinese "请设置手机号码1"
    PhoneError02,
    PhoneError03,
    OnlyNumbersAllowed,
    RecheckPhone,
    PhoneEmailError0,
    RecheckPhoneOrEmail,
    UrlError0,
    ApnError0,
    GatewayError0,
    PortError0,
    GatewayErrorDotKb,       // CQuorvelKBMMS
    GatewayErrorDotGeneric,  // CQuorvelMMS
    MmsGenerated,
    PhoneNotDisplayed,
    // MMS and SMTP editors
    EmailErrorAt,
    EmailErrorDot,
    // SMTP editors
    GprsApn,
    SmtpServer,
    Port,
    PleaseInputEmail,
    SenderEmailPassword,
    PhoneNoError,
    SmtpGenerated,
    // Main window
    NoBrowser,  // the update link: no browser could be started; the address follows
};

std::u16string_view MessageText(Message message, bool chinese);

// "Please enter an integer between %d and %d!" with the bounds filled in.
std::u16string RangeMessage(int min, int max, bool chinese);

// "The max allowable number of digits phone %d!" with the limit filled in.
std::u16string DigitLimitMessage(int digits, bool chinese);

// A file that could not be written, read or removed: names the file and the system's reason.
std::u16string FileErrorMessage(std::u16string_view path, std::u16string_view reason, bool chinese);

// A typed text holding a character that the file's code page cannot store.
std::u16string UnstorableTextMessage(std::u16string_view fieldName, char16_t character,
                                     bool chinese);

}  // namespace quorvel
