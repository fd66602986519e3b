#pragma once
// Values of settings read from a file that their editor never makes, told field by field
// through the field descriptions.

#include <optional>
#include <string>
#include <vector>

#include "common/field_description.hpp"
#include "common/messages.hpp"

namespace quorvel {

// The value of the named field as a rule break names it.
template <typename Settings>
ValueRuleBreak ValueOfField(const std::vector<FieldDescription<Settings>>& fields,
                            const Settings& settings, const std::string& name) {
    ValueRuleBreak found{.field = name};
    for (const auto& field : fields) {
        if (field.name != name) continue;
        found.secret = field.secret;
        if (field.kind == FieldKind::Text) {
            found.value = field.getText(settings);
            found.text = true;
        } else {
            const std::string digits = std::to_string(field.getInt(settings));
            found.value = std::u16string(digits.begin(), digits.end());
        }
    }
    return found;
}

// The value a check of Generate refuses, with the check's message.
template <typename Settings>
ValueRuleBreak RefusedValue(const std::vector<FieldDescription<Settings>>& fields,
                            const Settings& settings, const std::string& name, Message refusal) {
    ValueRuleBreak found = ValueOfField(fields, settings, name);
    found.rule = ValueRuleBreak::Rule::Refused;
    found.refusal = refusal;
    return found;
}

// The first value that its field description does not allow: a number outside its range, a
// position outside its list, a text longer than its field. Fields that do not apply with the
// other settings are not looked at.
template <typename Settings>
std::optional<ValueRuleBreak> FirstValueOutsideDescriptions(
    const std::vector<FieldDescription<Settings>>& fields, const Settings& settings) {
    using Rule = ValueRuleBreak::Rule;
    for (const auto& field : fields) {
        if (field.unusedBecause && field.unusedBecause(settings) != FieldUnused::Applies) continue;
        if (field.kind == FieldKind::Text) {
            const std::u16string text = field.getText(settings);
            if (field.maxLength == 0 || static_cast<int>(text.size()) <= field.maxLength) {
                continue;
            }
            ValueRuleBreak found = ValueOfField(fields, settings, field.name);
            found.rule = Rule::TooLong;
            found.max = field.maxLength;
            return found;
        }
        Settings copy = settings;
        if (field.setInt(copy, field.getInt(settings))) continue;
        ValueRuleBreak found = ValueOfField(fields, settings, field.name);
        if (field.kind == FieldKind::Choice) {
            found.rule = Rule::NoSuchOption;
            found.max = static_cast<int>(field.options(settings).size()) - 1;
        } else {
            found.rule = Rule::OutsideRange;
            found.min = field.min;
            found.max = field.max;
        }
        return found;
    }
    return std::nullopt;
}

}  // namespace quorvel
