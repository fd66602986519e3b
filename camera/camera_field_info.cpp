/*
 * Describes each setting of an editor class so that code can read and write a CameraSettings by
 * field, as a number or as text. CameraFieldsOf builds the descriptions, and the limits it stores
 * in them are what SetInt and SetText later check. The text calls send the serial number to its
 * own helpers, numbers and choices through GetInt and SetInt, and the rest to the string behind
 * the field. A refused value returns false and leaves the settings as they were.
 */
#include "camera/camera_field_info.hpp"

#include <algorithm>
#include <array>

#include "camera/camera_options.hpp"
#include "camera/value_rules.hpp"
#include "common/dialog/dialog_model.hpp"
#include "common/utf.hpp"

namespace quorvel {
namespace {

constexpr int kEnglish = 2;
constexpr std::u16string_view kSerialAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::u16string SerialText(const CameraSettings& s) {
    std::u16string text;
    for (int code : s.serialCharacters) {
        // Codes are positions in the alphabet, so 0, 0, 10, 9 reads "00A9". A code outside 0..35
        // shows as "?", which SetSerialText does not accept back.
        text.push_back(code >= 0 && code < static_cast<int>(kSerialAlphabet.size())
                           ? kSerialAlphabet[static_cast<std::size_t>(code)]
                           : u'?');
    }
    return text;
}

bool SetSerialText(CameraSettings& s, std::u16string_view text) {
    if (text.size() != s.serialCharacters.size()) return false;
    // The codes are collected aside and stored only once all four are known: "00a9" fails at the
    // lower-case "a" without changing the first two characters.
    std::array<int, 4> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto at = kSerialAlphabet.find(text[i]);
        if (at == std::u16string_view::npos) return false;
        codes[i] = static_cast<int>(at);
    }
    s.serialCharacters = codes;
    return true;
}

}  // namespace

int CameraFieldInfo::GetInt(const CameraSettings& settings) const {
    const int* value = IntField(settings, field);
    return value ? *value : 0;
}

bool CameraFieldInfo::SetInt(CameraSettings& settings, int value) const {
    int* target = IntField(settings, field);
    // The target is looked up first but written only after the kind and the range have passed.
    if (kind == CameraFieldKind::Text || target == nullptr) return false;
    if (value < min || value > max) return false;
    *target = value;
    return true;
}

std::u16string CameraFieldInfo::GetText(const CameraSettings& settings) const {
    if (field == CameraField::SerialCharacters) return SerialText(settings);
    if (kind == CameraFieldKind::Text) {
        return *TextField(settings, field);
    }
    return FromUtf8(std::to_string(GetInt(settings)));
}

bool CameraFieldInfo::SetText(CameraSettings& settings, std::u16string_view text) const {
    if (field == CameraField::SerialCharacters) return SetSerialText(settings, text);
    if (kind != CameraFieldKind::Text) {
        // Text that does not parse as an integer is refused before SetInt sees it; a parsed one
        // must still lie within min..max.
        const auto value = ParseDialogInteger(text);
        return value && SetInt(settings, *value);
    }
    if (maxLength > 0 && static_cast<int>(text.size()) > maxLength) return false;
    if (field == CameraField::WirelessPassword && !IsWirelessPassword(text)) return false;
    *TextField(settings, field) = std::u16string(text);
    return true;
}

std::vector<CameraFieldInfo> CameraFieldsOf(CameraEditorClass editor, int modelIndex) {
    std::vector<CameraFieldInfo> fields;
    for (CameraField field : SettingsOf(editor)) {
        CameraFieldInfo info{field, FieldName(field), CameraFieldKind::Text, {}};
        if (field == CameraField::SerialCharacters) {
            info.maxLength = 4;
        } else if (field == CameraField::WirelessPassword) {
            info.maxLength = kWirelessPasswordLength;
        } else if (field == CameraField::OutputFolder) {
            info.maxLength = 0;  // a chosen folder may be longer than a typed one
        } else if (auto range = NumberRangeOf(field)) {
            info.kind = CameraFieldKind::Number;
            info.min = range->min;
            info.max = range->max;
        } else if (auto list = ChoiceListOf(editor, field)) {
            info.kind = CameraFieldKind::Choice;
            info.options = ChoiceTexts(*list, modelIndex, kEnglish);
            // Codes count from 0, so three options give 0..2. An empty list gives a maximum of -1,
            // and SetInt then refuses every value.
            info.max = static_cast<int>(info.options.size()) - 1;
        }
        fields.push_back(std::move(info));
    }
    return fields;
}

}  // namespace quorvel
