#pragma once
// Message box texts in the 15 interface languages. The command line always speaks English.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/language.hpp"
#include "common/services/clock.hpp"
#include "common/services/file_store.hpp"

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
    MmsPresetIncomplete,  // Auto mode with an operator whose preset lacks the URL or the APN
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
    GprsPresetIncomplete,  // Auto mode with an operator whose preset lacks the APN
    SmtpGenerated,
    // Every editor
    OutputFolderMissing,
    ChoiceOutsideList,  // a list position no editor offers, e.g. from another program's file
    // Main window
    NoBrowser,  // the update link: no browser could be started; the address follows
};

// A message and the explanation shown under it; the detail is empty when the message says
// everything itself.
struct ExplainedMessage {
    std::u16string text;
    std::u16string detail;
};

std::u16string_view MessageText(Message message, Language language);

// What is wrong and what is allowed, shown under a message that names only a field or a code
// ("Smtp Server", "URL Error(0)"); empty for a message that says it itself.
std::u16string_view MessageDetail(Message message, Language language);
// The same where the model sends SMS only: phone2 and phone3 then take phone numbers alone.
std::u16string_view SmsOnlyMessageDetail(Message message, Language language);

// An explanation that names the field it is about: "Sender Email: The address has no @. ...".
std::u16string NamedFieldText(std::u16string_view field, std::u16string_view text,
                              Language language);

// "Please enter an integer between %d and %d!" with the bounds filled in.
std::u16string RangeMessage(int min, int max, Language language);

// "The max allowable number of digits phone %d!" with the limit filled in.
std::u16string DigitLimitMessage(int digits, Language language);
// Under it, for a Domestic number that starts with + or 00: the International format, named as
// its list shows it (formatText), takes up to digits.
std::u16string DigitLimitInternationalNote(int digits, std::u16string_view formatText,
                                           Language language);

// A file that could not be written, read or removed: names the file and the system's reason.
// The command line words its file errors so.
std::u16string FileErrorMessage(std::u16string_view path, std::u16string_view reason,
                                Language language);
// The same with the cause in the interface language where it is a common one (a
// write-protected card, a full card, no rights, a missing folder), else in the system's words.
std::u16string FileErrorMessage(const FileError& error, Language language);
// Why a file failed, as FileErrorMessage words it.
std::u16string FileErrorReason(const FileError& error, Language language);
// What the user can do about a file that could not be written; empty for an uncommon cause.
std::u16string_view FileErrorAdvice(FileCause cause, Language language);

// A typed output folder that is not a full path; nothing is written.
std::u16string RelativeFolderMessage(std::u16string_view folder, Language language);

// A typed clock value that no calendar has ("the month 13 is outside 1..12"); nothing is
// written.
std::u16string ImpossibleClockMessage(const ClockValueProblem& problem, Language language);

// A configuration value that cannot be used: its name, its text and where it is stored,
// and the compiled default used instead.
std::u16string UnusableAddendMessage(std::string_view name, std::u16string_view value,
                                     std::u16string_view location, std::uint16_t defaultValue,
                                     Language language);
// The two addends give the same value: the camera could not tell the file kinds apart.
std::u16string EqualAddendsMessage(std::string_view mmsName, std::string_view smtpName,
                                   std::uint16_t value, std::u16string_view location,
                                   std::uint16_t mmsDefault, std::uint16_t smtpDefault,
                                   Language language);

// A typed text holding a character that the file's code page cannot store.
std::u16string UnstorableTextMessage(std::u16string_view fieldName, char16_t character,
                                     Language language);

// Why Read took nothing from a file.
enum class ReadRefusal {
    Unreadable,  // missing or not readable: the system's reason goes with it
    WrongLength,
    NoLineEnd,
    CheckMismatch,  // the CRC or check value does not match the contents
    ForeignFile,    // values this model's editor cannot hold: another model or class
    FactoryRecord,  // the fixed factory record, which carries no settings
};

// Read took nothing from the file at path; systemReason goes with Unreadable.
std::u16string ReadRefusedMessage(std::u16string_view path, ReadRefusal refusal,
                                  std::u16string_view systemReason, Language language);

// The editor shows the settings read from the file at path.
std::u16string ReadDoneMessage(std::u16string_view path, Language language);

// A check addend the program configuration sets in place of the standard one.
struct ConfiguredAddend {
    std::u16string_view name;  // MmsCheckAddend, SmtpCheckAddend
    std::uint16_t value = 0;
    std::uint16_t standard = 0;
};

// Under a damaged setup.dat or smtp.dat whose addend the configuration (at location) sets:
// a file written with the standard addend does not match either. The value is not named: a
// check value that does not match tells only that the file differs from what was written.
std::u16string ConfiguredAddendReadNote(std::u16string_view name, std::u16string_view location,
                                        Language language);
// Under the first messaging file of a run written with a configured addend.
std::u16string ConfiguredAddendWrittenNote(std::u16string_view fileName,
                                           const ConfiguredAddend& addend,
                                           std::u16string_view location, Language language);
// The about box's lines for the configured addends; empty without any.
std::u16string ConfiguredAddendsText(const std::vector<ConfiguredAddend>& addends,
                                     Language language);

// Added to ReadDoneMessage: the file fits the editors of these models too, which would show
// other values ("Quorvel KH2"). Empty without any.
std::u16string AlsoFitsNote(std::u16string_view modelNames, Language language);

// A value of a file read back that the model's editor never lets a user make, named as a
// profile names its field.
struct ValueRuleBreak {
    enum class Rule {
        OutsideRange,  // a number outside min..max
        NoSuchOption,  // a list position outside 0..max
        TooLong,       // a text of more than max characters
        Locked,        // a text set while none of unlockedBy has min characters to unlock it
        Refused,       // Generate refuses it with the message refusal
    };
    std::string field;
    Rule rule = Rule::Refused;
    std::u16string value;  // as the file holds it; a number in decimal
    bool text = false;     // a text: shown in quotes
    bool secret = false;   // a password: the value is not shown
    int min = 0;
    int max = 0;
    std::vector<std::string> unlockedBy;
    Message refusal = Message::ChoiceOutsideList;
};

// The value and the rule it breaks: "phone3 "12345" is set without phone2 of 5 or more
// characters".
std::u16string ValueRuleBreakText(const ValueRuleBreak& ruleBreak, Language language);

// Read took nothing from the file at path: it holds a value the model's editor does not make.
std::u16string RuleBreakRefusedMessage(std::u16string_view path, const ValueRuleBreak& ruleBreak,
                                       Language language);

// Camera Read took nothing: the file holds a value that the editor does not allow (it cannot
// hold it, or its rules would change it), named as the editor shows it ("Interval 0 Min").
std::u16string ForeignValueReadMessage(std::u16string_view path, std::u16string_view value,
                                       Language language);

// Camera Generate wrote nothing: a value the editor does not allow ("Interval 0 Min"), taken
// in by a read that skipped its rule.
std::u16string DisallowedValueMessage(std::u16string_view value, Language language);

// Added to ReadDoneMessage: the settings shown that the file does not carry, which keep what
// the editor held ("Date Format"). Empty without any.
std::u16string NotInFileNote(const std::vector<std::u16string>& names, Language language);

}  // namespace quorvel
