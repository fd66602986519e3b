/*
 * Turns one inspection result into an ordered JSON object and serialises JSON values to text.
 * InspectionJson writes the facts common to all kinds, then the check data that differs between
 * menu and messaging files, and then the settings. SettingsJson returns the settings and, on the
 * same pass, fills two side lists naming the withheld secrets and the preset fields. Absent values
 * are mostly written as null, so a key stays present for a given file kind.
 */
#include "camera/clock_text.hpp"
#include "cli/inspection_output.hpp"
#include "common/utf.hpp"

namespace quorvel::cli {

namespace {

using json = Json;

// Appends to hidden and preset, which must already be arrays. A setting can appear in both lists,
// since the preset test stands apart from the switch.
json SettingsJson(const FileInspection& in, bool showSecrets, json& hidden, json& preset) {
    json settings = json::object();
    for (const SettingReading& s : in.settings) {
        if (s.fromPreset) preset.push_back(s.name);
        switch (s.kind) {
            case FieldKind::Choice:
                // A choice is an object, so that its code survives when no text is known for it;
                // "text" is then left out.
                settings[s.name] = {{"code", s.number}};
                if (!s.text.empty()) settings[s.name]["text"] = ToUtf8(s.text);
                break;
            case FieldKind::Number:
                settings[s.name] = s.number;
                break;
            case FieldKind::Text:
                // An empty secret is written as an empty string even without showSecrets, so a
                // reader can tell "not set" from "withheld", which is null plus an entry in
                // hidden.
                if (s.secret && !s.text.empty() && !showSecrets) {
                    settings[s.name] = nullptr;
                    hidden.push_back(s.name);
                } else {
                    settings[s.name] = ToUtf8(s.text);
                }
                break;
        }
    }
    return settings;
}

// Both branches are made json explicitly because the conditional operator needs one common type.
template <typename T>
json Optional(const std::optional<T>& value) {
    return value ? json(*value) : json(nullptr);
}

}  // namespace

json InspectionJson(const std::string& path, const FileInspection& in, bool showSecrets) {
    json hidden = json::array();
    json preset = json::array();
    json file = {
        {"path", path},
        {"kind", ToUtf8(CardFileName(in.kind))},
        {"length", in.length},
        {"sound", in.Sound()},
        {"problems", in.problems},
        {"notes", in.notes},
        {"model", Optional(in.model)},
        {"fittingModels", in.fittingModels},
        {"readAsModel", Optional(in.readAsModel)},
    };
    if (in.kind == FileKind::Menu) {
        file["factoryRecord"] = in.factoryRecord;
        file["crc"] = {{"stored", Optional(in.storedCheck)},
                       {"computed", Optional(in.computedCrc)}};
        file["clock"] = in.clock ? json(FormatClock(*in.clock)) : json(nullptr);
    } else {
        file["checkValue"] = {{"stored", Optional(in.storedCheck)},
                              {"crc", Optional(in.computedCrc)},
                              {"carriedAddend", Optional(in.carriedAddend)},
                              {"expectedAddend", Optional(in.expectedAddend)}};
    }
    file["languageByte"] = Optional(in.languageByte);
    if (in.kind != FileKind::Smtp) file["tvModeByte"] = Optional(in.tvModeByte);
    // Must run before the next two assignments: they copy hidden and preset, which are still empty
    // until this call has filled them.
    file["settings"] = SettingsJson(in, showSecrets, hidden, preset);
    file["hiddenSecrets"] = hidden;
    file["presetFields"] = preset;
    file["unstoredFields"] = in.unstoredFields;
    return file;
}

// The replace handler puts U+FFFD in place of invalid UTF-8, where the default strict handler
// would throw. The false argument leaves non-ASCII characters unescaped.
std::string JsonText(const json& value, int indent) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace quorvel::cli
