/*
 * Turns the inspected files of a card into the text of a profile. ExportProfile first brings the
 * files to one language byte and one TV mode byte, then writes the top-level keys, and after them
 * one section for each file. That order matters, since in TOML a key below a [section] header
 * belongs to that section. The ExportedProfile passed down to Section also gathers the environment
 * variables named in place of passwords and whether a password was written out. A refusal returns
 * only its reason, and the text made so far is dropped.
 */
#include "profile/profile_export.hpp"

#include <toml++/toml.h>
#include <cctype>
#include <sstream>

#include "camera/clock_text.hpp"
#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/option_matching.hpp"
#include "common/utf.hpp"

namespace quorvel {

namespace {

// A basic string always: toml++ 3.3 writes a multi-line literal string even for a text that
// holds ''' itself (a card's text may hold any character), which no reader reads back.
std::string TomlString(const std::string& text) {
    constexpr auto kFlags =
        toml::toml_formatter::default_flags &
        ~(toml::format_flags::allow_literal_strings | toml::format_flags::allow_multi_line_strings);
    std::ostringstream out;
    // The formatter adds the quotes and escapes itself, so callers append the result as it is.
    out << toml::toml_formatter(toml::value<std::string>(text), kFlags);
    return out.str();
}

std::string SectionName(FileKind kind) {
    switch (kind) {
        case FileKind::Mms:
            return "mms";
        case FileKind::Smtp:
            return "smtp";
        case FileKind::Menu:
            break;
    }
    return "menu";
}

// "QUORVEL_SMTP_SENDER_PASSWORD" for senderPassword in [smtp].
std::string EnvironmentName(FileKind kind, const std::string& field) {
    // An underscore goes before each capital of the field alone, then the whole name is raised:
    // senderPassword becomes sender_Password and then SENDER_PASSWORD.
    std::string name = "QUORVEL_" + SectionName(kind) + "_";
    for (char c : field) {
        if (std::isupper(static_cast<unsigned char>(c))) name += '_';
        name += c;
    }
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string Section(const FileInspection& file, bool showSecrets, ExportedProfile& exported) {
    std::string text = "\n[" + SectionName(file.kind) + "]\n";
    // A factory record is written as the flag alone, without its settings.
    if (file.factoryRecord) return text + "factory = true\n";
    for (const SettingReading& s : file.settings) {
        if (s.fromPreset) continue;  // Auto mode takes it from the carrier preset again
        switch (s.kind) {
            case FieldKind::Choice:
                // A choice with no text falls back to its position; ReadChoice accepts either
                // form.
                text += s.name + " = " +
                        (s.text.empty() ? std::to_string(s.number)
                                        : TomlString(ToUtf8(TrimmedOption(s.text)))) +
                        "\n";
                break;
            case FieldKind::Number:
                text += s.name + " = " + std::to_string(s.number) + "\n";
                break;
            case FieldKind::Text:
                // An empty password takes the other branch and is written as "", with no variable
                // and without setting holdsPassword.
                if (s.secret && !s.text.empty() && !showSecrets) {
                    const std::string variable = EnvironmentName(file.kind, s.name);
                    exported.environment.push_back(variable);
                    text += s.name + "-env = " + TomlString(variable) + "\n";
                } else {
                    if (s.secret && !s.text.empty()) exported.holdsPassword = true;
                    text += s.name + " = " + TomlString(ToUtf8(s.text)) + "\n";
                }
                break;
        }
    }
    if (!file.unstoredFields.empty()) {
        // The line starts with #, so it informs a reader of the profile and sets nothing.
        text += "# not in " + ToUtf8(CardFileName(file.kind)) + ":";
        for (const std::string& name : file.unstoredFields) text += " " + name;
        text += "\n";
    }
    return text;
}

// One value that several files carry must agree, or no single profile gives them.
template <typename Get>
std::optional<std::string> Disagreement(const std::vector<FileInspection>& files, Get get,
                                        const char* what, std::optional<std::uint8_t>& value) {
    // value carries the byte found so far and is the caller's result too. Files without the byte
    // are skipped: 3, none, 5 is refused as "(3 and 5)", while none at all leaves value empty.
    for (const FileInspection& file : files) {
        const std::optional<std::uint8_t> byte = get(file);
        if (!byte) continue;
        if (value && *value != *byte) {
            return std::string("the files disagree on the ") + what + " (" +
                   std::to_string(*value) + " and " + std::to_string(*byte) + ")";
        }
        value = byte;
    }
    return std::nullopt;
}

}  // namespace

Outcome<ExportedProfile, std::string> ExportProfile(int model,
                                                    const std::vector<FileInspection>& files,
                                                    bool showSecrets, const std::string& source) {
    ExportedProfile exported;
    std::optional<std::uint8_t> language;
    std::optional<std::uint8_t> tvMode;
    if (auto problem = Disagreement(
            files, [](const FileInspection& f) { return f.languageByte; }, "language byte",
            language)) {
        return Failed{*problem};
    }
    if (auto problem = Disagreement(
            files, [](const FileInspection& f) { return f.tvModeByte; }, "TV mode byte", tvMode)) {
        return Failed{*problem};
    }
    std::string& text = exported.text;
    text = "# Settings read by quorvel-cli export from " + source +
           ".\n# quorvel-cli generate <this file> --out <folder> writes the same files again.\n";
    // The number is what generate reads; the list entry after # is only for people.
    text += "model = " + std::to_string(model) + "  # " + ToUtf8(ModelOf(model).listEntry) + "\n";
    if (language) {
        // The number is checked before it is turned into a Language for the lookup.
        if (!IsLanguageNumber(*language)) {
            return Failed{"the language byte " + std::to_string(*language) + " names no language"};
        }
        text +=
            "language = " + TomlString(ToUtf8(LanguageOf(LanguageOfNumber(*language)).listEntry)) +
            "\n";
    }
    if (tvMode) text += "tv-mode = " + std::to_string(*tvMode) + "\n";
    for (const FileInspection& file : files) {
        if (!file.clock) continue;
        // The clock is checked before it is written, so a profile never carries one that
        // CheckCameraClock refuses.
        if (const auto check = CheckCameraClock(*file.clock); !check) {
            return Failed{"the clock " + FormatClock(*file.clock) + " of " +
                          ToUtf8(CardFileName(file.kind)) +
                          " cannot be written: " + check.failure()};
        }
        text += "clock = " + TomlString(FormatClock(*file.clock)) + "\n";
    }
    for (const FileInspection& file : files) {
        text += Section(file, showSecrets, exported);
    }
    return exported;
}

}  // namespace quorvel
