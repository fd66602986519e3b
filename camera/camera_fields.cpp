/*
 * Turns the settings of a camera editor class into descriptions that carry their own read and
 * write functions, so callers need to know only a field's name. Describe picks the kind and limits
 * of one field and then attaches the functions, which keep copies of those limits. CameraFieldsOf
 * describes the whole class, while MenuFileFieldsOf drops the output folder and loosens the serial
 * number. CameraClassesWith goes the other way and finds the classes that have a setting of a
 * given name.
 */
#include "camera/camera_fields.hpp"

#include <array>

#include "camera/camera_options.hpp"
#include "camera/value_rules.hpp"
#include "common/dialog/dialog_model.hpp"
#include "common/labels.hpp"
#include "common/utf.hpp"
#include "common/wireless_password.hpp"

namespace quorvel {
namespace {

using F = CameraField;

// CameraClassesWith searches just these classes and returns its matches in this order.
constexpr CameraEditorClass kCameraClasses[] = {
    CameraEditorClass::CQuorvelCameraMenu, CameraEditorClass::CQuorvelKBMenu,
    CameraEditorClass::CQuorvelKDMenu,     CameraEditorClass::CQuorvelKFMenu,
    CameraEditorClass::CQuorvelKJMenu,     CameraEditorClass::CQuorvelKLMenu,
};

constexpr std::u16string_view kSerialAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::u16string SerialText(const CameraSettings& s) {
    std::u16string text;
    for (int code : s.serialCharacters) {
        // The range check keeps a stray code from indexing past the alphabet; such a code shows as
        // "?".
        text.push_back(code >= 0 && code < static_cast<int>(kSerialAlphabet.size())
                           ? kSerialAlphabet[static_cast<std::size_t>(code)]
                           : u'?');
    }
    return text;
}

bool SetSerialText(CameraSettings& s, std::u16string_view text) {
    if (text.size() != s.serialCharacters.size()) return false;
    // Filled completely before anything is stored, so a wrong character in any place leaves the
    // old serial number whole.
    std::array<int, 4> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto at = kSerialAlphabet.find(text[i]);
        if (at == std::u16string_view::npos) return false;
        codes[i] = static_cast<int>(at);
    }
    s.serialCharacters = codes;
    return true;
}

// Profiles may write the serial number in lower case: "a7z0" is "A7Z0".
bool SetSerialTextAnyCase(CameraSettings& s, std::u16string_view text) {
    std::u16string upper(text);
    for (char16_t& c : upper) {
        // Only "a" to "z" are shifted; any other character reaches SetSerialText unchanged and is
        // judged there.
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    }
    return SetSerialText(s, upper);
}

// A choice or number: the integer behind the field within min..max.
void DescribeInteger(CameraFieldDescription& d, CameraField field) {
    // The pointer from IntField is used unchecked, so this is only for fields that have an integer
    // behind them.
    d.getInt = [field](const CameraSettings& s) { return *IntField(s, field); };
    // The limits are copied here, so Describe must set d.min and d.max before it calls
    // DescribeInteger; a later change to them would not reach this check.
    d.setInt = [field, min = d.min, max = d.max](CameraSettings& s, int value) {
        if (value < min || value > max) return false;
        *IntField(s, field) = value;
        return true;
    };
    d.getText = [field](const CameraSettings& s) {
        return FromUtf8(std::to_string(*IntField(s, field)));
    };
    // Copies the setInt made above, which is why that one has to be assigned first. Text and
    // number writes thus share one range check.
    d.setText = [setInt = d.setInt](CameraSettings& s, std::u16string_view text) {
        const auto value = ParseDialogInteger(text);
        return value && setInt(s, *value);
    };
}

void DescribeText(CameraFieldDescription& d, CameraField field) {
    d.kind = FieldKind::Text;
    d.getText = [field](const CameraSettings& s) { return *TextField(s, field); };
    // The limit is copied as well, so d.maxLength must be set before DescribeText runs. A limit of
    // 0 switches the length check off.
    d.setText = [field, limit = d.maxLength](CameraSettings& s, std::u16string_view text) {
        if (limit > 0 && static_cast<int>(text.size()) > limit) return false;
        if (field == F::WirelessPassword && !IsWirelessPassword(text)) return false;
        *TextField(s, field) = std::u16string(text);
        return true;
    };
}

// The first matching branch decides. The three text fields are recognised by name before the
// number ranges and choice lists are asked.
CameraFieldDescription Describe(CameraEditorClass editor, int modelIndex, CameraField field) {
    CameraFieldDescription d;
    d.name = std::string(FieldName(field));
    if (field == F::SerialCharacters) {
        d.kind = FieldKind::Text;
        d.maxLength = 4;
        d.getText = SerialText;
        d.setText = SetSerialText;
        d.textRule = TextRule::SerialCharacters;
    } else if (field == F::WirelessPassword) {
        d.maxLength = kWirelessPasswordLength;
        d.secret = true;
        d.textRule = TextRule::DigitsOnly;
        DescribeText(d, field);
    } else if (field == F::OutputFolder) {
        d.maxLength = 0;  // a chosen folder may be longer than a typed one
        DescribeText(d, field);
    } else if (auto range = NumberRangeOf(field)) {
        d.kind = FieldKind::Number;
        d.min = range->min;
        d.max = range->max;
        DescribeInteger(d, field);
    } else if (auto list = ChoiceListOf(editor, field)) {
        auto options = ChoiceTexts(*list, modelIndex, Language::English);
        d.kind = FieldKind::Choice;
        // The highest code is one less than the number of options: five texts allow 0..4.
        d.max = static_cast<int>(options.size()) - 1;
        // The list depends on the class and the model alone, so it is captured once and the
        // settings passed in are ignored.
        d.options = [options](const CameraSettings&) { return options; };
        DescribeInteger(d, field);
    }
    return d;
}

}  // namespace

std::vector<CameraFieldDescription> CameraFieldsOf(CameraEditorClass editor, int modelIndex) {
    std::vector<CameraFieldDescription> fields;
    for (CameraField field : SettingsOf(editor)) {
        fields.push_back(Describe(editor, modelIndex, field));
    }
    return fields;
}

std::vector<CameraFieldDescription> MenuFileFieldsOf(int modelIndex) {
    std::vector<CameraFieldDescription> fields;
    // The class follows from the model, so the fields and their option lists cannot come from
    // different editors.
    const CameraEditorClass editor = CameraEditorFor(modelIndex);
    for (CameraField field : SettingsOf(editor)) {
        if (field == F::OutputFolder) continue;
        fields.push_back(Describe(editor, modelIndex, field));
        // Replaced only here; the descriptions from CameraFieldsOf still refuse lower-case
        // letters.
        if (field == F::SerialCharacters) fields.back().setText = SetSerialTextAnyCase;
    }
    return fields;
}

std::vector<CameraEditorClass> CameraClassesWith(std::string_view name) {
    std::vector<CameraEditorClass> classes;
    for (CameraEditorClass editor : kCameraClasses) {
        for (CameraField field : SettingsOf(editor)) {
            if (FieldName(field) == name && field != F::OutputFolder) {
                classes.push_back(editor);
                // One match is enough, and leaving the inner loop keeps a class from being listed
                // twice.
                break;
            }
        }
    }
    return classes;
}

}  // namespace quorvel
