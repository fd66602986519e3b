/*
 * Turns the catalogue's field records for a model's camera class into field descriptions that read
 * and write a CameraSettings through stored callables. MenuFieldsOf finds the class with
 * CameraEditorFor, walks its fields and hands each one except the output folder to Describe.
 * CameraClassesWith goes the other way, from a setting name to the classes that have it, and
 * leaves out the output folder too, so both agree on which names exist.
 */
#include "cli/menu_fields.hpp"

#include "camera/camera_field_info.hpp"
#include "camera/camera_options.hpp"

namespace quorvel::cli {

namespace {

constexpr CameraEditorClass kCameraClasses[] = {
    CameraEditorClass::CQuorvelCameraMenu, CameraEditorClass::CQuorvelKBMenu,
    CameraEditorClass::CQuorvelKDMenu,     CameraEditorClass::CQuorvelKFMenu,
    CameraEditorClass::CQuorvelKJMenu,     CameraEditorClass::CQuorvelKLMenu,
};

std::u16string UpperAscii(std::u16string_view text) {
    std::u16string upper(text);
    for (char16_t& c : upper) {
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    }
    return upper;
}

// The callables hold their own copy of info, so a field stays usable after the list that
// MenuFieldsOf walks is gone. min and max are filled for choices and numbers, maxLength for text;
// the rest keep their defaults.
MenuField Describe(const CameraFieldInfo& info) {
    MenuField field;
    field.name = std::string(info.name);
    field.getInt = [info](const CameraSettings& s) { return info.GetInt(s); };
    field.setInt = [info](CameraSettings& s, int value) { return info.SetInt(s, value); };
    field.getText = [info](const CameraSettings& s) { return info.GetText(s); };
    field.setText = [info](CameraSettings& s, std::u16string_view text) {
        return info.SetText(s, text);
    };
    switch (info.kind) {
        case CameraFieldKind::Choice:
            field.kind = FieldKind::Choice;
            field.options = [options = info.options](const CameraSettings&) { return options; };
            field.min = info.min;
            field.max = info.max;
            break;
        case CameraFieldKind::Number:
            field.kind = FieldKind::Number;
            field.min = info.min;
            field.max = info.max;
            break;
        case CameraFieldKind::Text:
            field.kind = FieldKind::Text;
            field.maxLength = info.maxLength;
            break;
    }
    // Must follow the general setters, because it replaces setText: "a7z0" reaches SetText as
    // "A7Z0". Characters outside a-z pass UpperAscii unchanged and are left for SetText to judge.
    if (info.field == CameraField::SerialCharacters) {
        // Four choices of "0".."9", "A".."Z", written as one text: "A7Z0".
        field.setText = [info](CameraSettings& s, std::u16string_view text) {
            return info.SetText(s, UpperAscii(text));
        };
        field.textRule = "exactly 4 characters, each 0-9 or A-Z";
    } else if (info.field == CameraField::WirelessPassword) {
        field.secret = true;
        field.textRule = "digits only, at most " + std::to_string(kWirelessPasswordLength);
    }
    return field;
}

}  // namespace

std::vector<MenuField> MenuFieldsOf(int model) {
    std::vector<MenuField> fields;
    for (const CameraFieldInfo& info : CameraFieldsOf(CameraEditorFor(model), model)) {
        if (info.field != CameraField::OutputFolder) fields.push_back(Describe(info));
    }
    return fields;
}

std::vector<CameraEditorClass> CameraClassesWith(std::string_view name) {
    std::vector<CameraEditorClass> classes;
    for (CameraEditorClass editor : kCameraClasses) {
        for (CameraField field : SettingsOf(editor)) {
            if (FieldName(field) == name && field != CameraField::OutputFolder) {
                classes.push_back(editor);
                // One match is enough; going on could list the class twice.
                break;
            }
        }
    }
    return classes;
}

}  // namespace quorvel::cli
