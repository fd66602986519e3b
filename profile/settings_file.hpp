#pragma once
// The readable settings file of `generate`: the model, the language, the TV mode, the clock
// and one section per file to write ([menu], [mms], [smtp]), each with the fields of the
// settings structs under their own names.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "camera/camera_settings.hpp"
#include "catalogue/app_state.hpp"
#include "common/outcome.hpp"
#include "common/services/clock.hpp"
#include "mms/mms_settings.hpp"
#include "smtp/smtp_settings.hpp"

namespace quorvel {

inline constexpr std::uint16_t kDefaultSystemLanguage = 1033;  // English (United States)

// Everything the top of a settings file may hold: its values, then its sections.
inline constexpr std::string_view kSettingsFileKeys[] = {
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

// Why a settings file makes no request.
struct SettingsError {
    // The whole reason, sourceName first ("settings.toml:12: [menu] videoLengthSeconds: 61 is
    // outside 1..60"): what the command line prints.
    std::string text;
    // Set when the text is no TOML at all, so that the desktop can word it in its language.
    std::optional<TomlSyntaxError> syntax;
};

// Reads the text of a settings file: the request it makes, or why it makes none, sourceName
// naming it.
Outcome<GenerationRequest, SettingsError> ReadSettings(
    std::string_view text, std::string_view sourceName, std::u16string_view defaultWirelessPassword,
    const PasswordSource& passwords = PasswordFromEnvironment);

}  // namespace quorvel
