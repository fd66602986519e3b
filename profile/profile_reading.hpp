#pragma once
// The readable profile of `generate`: the model, the language, the TV mode, the clock
// and one section per file to write ([menu], [mms], [smtp]), each with the fields of the
// settings structs under their own names.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camera/camera_settings.hpp"
#include "camera/rule_breaks.hpp"
#include "catalogue/model_text.hpp"
#include "common/field_description.hpp"
#include "common/outcome.hpp"
#include "common/services/clock.hpp"
#include "mms/mms_settings.hpp"
#include "run/app_state.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

inline constexpr std::uint16_t kDefaultSystemLanguage = 1033;  // English (United States)

// Everything the top of a profile may hold: its values, then its sections.
inline constexpr std::string_view kProfileKeys[] = {
    "model", "language", "system-language", "tv-mode", "clock", "menu", "mms", "smtp"};

struct MenuRequest {
    CameraSettings settings;
    bool factory = false;  // the factory file of the model's class instead
};

struct GenerationRequest {
    int model = 1;
    Language language = Language::English;  // as the user chose it
    std::uint16_t systemLanguage = kDefaultSystemLanguage;
    int tvMode = 0;
    std::optional<CapturedClock> clock;  // nothing: the PC's time when the file is written
    std::optional<MenuRequest> menu;
    std::optional<MmsSettings> mms;
    std::optional<SmtpSettings> smtp;

    // The state of a desktop run that chose this language and model on this system.
    AppState App() const;
};

// Where a password given as "<field>-env" comes from: the section ("menu", "mms", "smtp"),
// the field and the variable the file names; nothing when there is none.
using PasswordSource = std::function<std::optional<std::u16string>(
    std::string_view section, std::string_view field, std::string_view variable)>;

// The variable of the program's environment: what the command line takes.
std::optional<std::u16string> PasswordFromEnvironment(std::string_view section,
                                                      std::string_view field,
                                                      std::string_view variable);

// Where a text stops being TOML, and the parser's own (English) words for it.
struct TomlSyntaxError {
    int line = 0;
    int column = 0;
    std::string description;  // "Error while parsing table header: expected ']'"
};

// Why a profile makes no request; profile/profile_error_text words it.
enum class ProfileReason {
    NotToml,            // the text is no TOML at all: `syntax`
    UnknownTopLevel,    // `setting` is none of kProfileKeys
    ModelMissing,       // the file names no model
    NoModel,            // `value` names no model
    NoLanguage,         // `value` names no language
    OutsideRange,       // `value` is outside min..max
    ClockFormat,        // the clock is neither "now" nor a date and time
    ClockOutside,       // the clock's `clockPart` `value` is outside min..max
    NotASection,        // `setting` is a value, not a section
    NothingToGenerate,  // no [menu], [mms] or [smtp]
    NoMmsSettings,      // model `model` has no MMS settings
    NoSmtpSettings,     // model `model` has no SMTP settings
    BooleanExpected,    // `setting` takes true or false
    FolderFromOut,      // outputFolder: the command line's --out gives it
    NoSuchSetting,      // `setting` is no setting of `owner`
    NoSuchMmsSetting,   // `setting` is no MMS setting of model `model`
    OtherClassSetting,  // `setting` belongs to `others`, not to `owner`
    OnlyPasswordsFromEnvironment,
    ValueOrEnvironment,   // `field` and `field`-env are both given
    TypedInAutoMode,      // a connection setting typed while the carrier preset gives it
    CarrierInManualMode,  // a carrier chosen in Manual mode
    EnvironmentNameExpected,
    EnvironmentNotSet,    // the environment variable `name` is not set
    NotAPosition,         // `value` is not a position min..max of the list
    NotAnOption,          // `value` is none of `options` nor a position min..max
    WholeNumberExpected,  // min..max
    TooManyCharacters,    // `value` characters (a count), at most max
    MustBeText,           // setText refused it: a text of the field's `textRule`
    TextExpected,         // not a text in quotes
    RuleBreak,            // a camera value the editor's rules would change: `ruleBreak`
};

// Why a profile makes no request, with what the text is made from.
struct ProfileError {
    ProfileReason reason = ProfileReason::NotToml;
    std::string source;        // the profile's name, as the caller gave it
    int line = 0;              // where in it; 0: no one place
    std::string setting;       // as the file names it: "model", "[menu] videoLengthSeconds"
    std::string field;         // the field's own name ("senderPassword")
    std::string value;         // as the file writes it: 61, "huge" (quoted); of another type its
    bool valueIsType = false;  // TOML type ("boolean"), and then valueIsType
    int min = 0;
    int max = 0;
    int model = 0;                          // NoMmsSettings ..., NoSuchMmsSetting
    ClassNamed owner;                       // the class the section is of
    std::vector<ClassNamed> others;         // the classes that have the setting
    std::vector<std::string> options;       // the first options of the list, English
    int optionCount = 0;                    // how many the list has
    std::string name;                       // the environment variable
    TextRule textRule = TextRule::AnyText;  // MustBeText
    std::optional<ClockField> clockField;   // ClockOutside: nothing for the year
    quorvel::RuleBreak ruleBreak;           // RuleBreak
    std::optional<TomlSyntaxError> syntax;  // NotToml
};

// Reads the text of a profile: the request it makes, or why it makes none, sourceName
// naming it.
Outcome<GenerationRequest, ProfileError> ReadProfile(
    std::string_view text, std::string_view sourceName, std::u16string_view defaultWirelessPassword,
    const PasswordSource& passwords = PasswordFromEnvironment);

}  // namespace quorvel
