#pragma once
// One setting of a settings record described by name: its kind, its range or English
// options, how to read and write it, whether it is a secret. Profiles are read, and
// read-back files shown, through these descriptions only.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

enum class FieldKind { Choice, Number, Text };

// Why a field does not apply with the settings as they are.
enum class FieldUnused {
    Applies,
    TypedInAutoMode,      // a connection setting that Auto mode takes from the carrier preset
    CarrierInManualMode,  // a country or operator, which Manual mode does not choose
};

// What a text field accepts beyond its length, for the message when setText refuses.
enum class TextRule {
    AnyText,
    SerialCharacters,  // exactly 4 characters, each 0-9 or A-Z
    DigitsOnly,        // digits only, at most maxLength
};

template <typename Settings>
struct FieldDescription {
    std::string name;
    FieldKind kind = FieldKind::Number;
    int min = 0;  // Number: the inclusive range
    int max = 0;
    int maxLength = 0;  // Text: at most this many UTF-16 code units; 0: no limit of its own
    bool secret = false;
    // Choice: the English option texts, position = stored code. A list may depend on other
    // settings (the operators of the chosen country), which come earlier in the order.
    std::function<std::vector<std::u16string>(const Settings&)> options;
    std::function<int(const Settings&)> getInt;
    std::function<bool(Settings&, int)> setInt;  // false: outside the field's range
    std::function<std::u16string(const Settings&)> getText;
    std::function<bool(Settings&, std::u16string_view)> setText;  // false: cannot hold it
    // Why the field does not apply with the settings as they are (typed connection settings
    // in Auto mode ...); Applies when it applies.
    std::function<FieldUnused(const Settings&)> unusedBecause;
    // Text: what the field accepts, for the message when setText refuses.
    TextRule textRule = TextRule::AnyText;
};

template <typename Settings>
using OptionList = std::function<std::vector<std::u16string>(const Settings&)>;

// A list that does not depend on the other settings.
template <typename Settings, typename Texts>
OptionList<Settings> FixedOptions(const Texts& texts) {
    std::vector<std::u16string> owned(texts.begin(), texts.end());
    return [owned = std::move(owned)](const Settings&) { return owned; };
}

// A choice held as an int or an enum member: the code is the position in the list.
template <typename Settings, typename Value>
FieldDescription<Settings> MakeChoiceField(std::string name, OptionList<Settings> list,
                                           Value Settings::*member) {
    FieldDescription<Settings> field;
    field.name = std::move(name);
    field.kind = FieldKind::Choice;
    field.options = list;
    field.getInt = [member](const Settings& s) { return static_cast<int>(s.*member); };
    field.setInt = [member, list](Settings& s, int value) {
        if (value < 0 || value >= static_cast<int>(list(s).size())) return false;
        s.*member = static_cast<Value>(value);
        return true;
    };
    return field;
}

template <typename Settings>
FieldDescription<Settings> MakeNumberField(std::string name, int Settings::*member, int min,
                                           int max) {
    FieldDescription<Settings> field;
    field.name = std::move(name);
    field.kind = FieldKind::Number;
    field.min = min;
    field.max = max;
    field.getInt = [member](const Settings& s) { return s.*member; };
    field.setInt = [member, min, max](Settings& s, int value) {
        if (value < min || value > max) return false;
        s.*member = value;
        return true;
    };
    return field;
}

template <typename Settings>
FieldDescription<Settings> MakeTextField(std::string name, std::u16string Settings::*member,
                                         int limit, bool secret = false) {
    FieldDescription<Settings> field;
    field.name = std::move(name);
    field.kind = FieldKind::Text;
    field.maxLength = limit;
    field.secret = secret;
    field.getText = [member](const Settings& s) { return s.*member; };
    field.setText = [member, limit](Settings& s, std::u16string_view text) {
        if (limit > 0 && static_cast<int>(text.size()) > limit) return false;
        s.*member = std::u16string(text);
        return true;
    };
    return field;
}

template <typename Settings>
FieldDescription<Settings> UnusedWhen(FieldDescription<Settings> field,
                                      FieldUnused (*unusedBecause)(const Settings&)) {
    field.unusedBecause = unusedBecause;
    return field;
}

// The settings with every field that does not apply put back to its default, as a
// profile that leaves it out gives them.
template <typename Settings>
Settings WithoutUnusedFields(const std::vector<FieldDescription<Settings>>& fields,
                             Settings settings) {
    const Settings defaults{};
    for (const auto& field : fields) {
        if (!field.unusedBecause || field.unusedBecause(settings) == FieldUnused::Applies) continue;
        if (field.kind == FieldKind::Text) {
            field.setText(settings, field.getText(defaults));
        } else {
            field.setInt(settings, field.getInt(defaults));
        }
    }
    return settings;
}

// Whether every choice and number that applies holds a code of its list or range.
template <typename Settings>
bool WithinDescriptions(const std::vector<FieldDescription<Settings>>& fields,
                        const Settings& settings) {
    for (const auto& field : fields) {
        if (field.kind == FieldKind::Text) continue;
        if (field.unusedBecause && field.unusedBecause(settings) != FieldUnused::Applies) continue;
        Settings copy = settings;
        if (!field.setInt(copy, field.getInt(settings))) return false;
    }
    return true;
}

}  // namespace quorvel
