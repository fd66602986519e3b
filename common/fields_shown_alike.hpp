#pragma once
// Whether two editors show the settings they read from one file alike: a file carries no
// model, so the same bytes may mean other values to another model's editor ("Beep On" in one
// is a Timer2 time in the other, "SMS" in one is "QVGA" in the other).

#include <optional>
#include <string>
#include <vector>

#include "common/field_description.hpp"

namespace quorvel {

// How choices are compared: by the code stored, or by the English text of the option, where
// the same code means another option to another editor.
enum class ChoiceComparison { ByCode, ByOptionText };

// What one editor shows: its fields, the settings it read and the settings it opens with.
template <typename Settings>
struct EditorReading {
    const std::vector<FieldDescription<Settings>>* fields;
    Settings read;
    Settings opening;
};

template <typename Settings>
std::u16string ShownValue(const FieldDescription<Settings>& field, const Settings& settings,
                          ChoiceComparison choices) {
    if (field.kind == FieldKind::Text) return field.getText(settings);
    const int code = field.getInt(settings);
    if (field.kind == FieldKind::Choice && choices == ChoiceComparison::ByOptionText &&
        field.options) {
        const std::vector<std::u16string> options = field.options(settings);
        if (code >= 0 && code < static_cast<int>(options.size())) {
            return options[static_cast<std::size_t>(code)];
        }
    }
    const std::string digits = std::to_string(code);
    return std::u16string(digits.begin(), digits.end());
}

// The value a field of the reading shows; nothing when the editor has no such field.
template <typename Settings>
std::optional<std::u16string> ShownValueOf(const EditorReading<Settings>& reading,
                                           const std::string& name, ChoiceComparison choices) {
    for (const FieldDescription<Settings>& field : *reading.fields) {
        if (field.name == name) return ShownValue(field, reading.read, choices);
    }
    return std::nullopt;
}

// A field both editors have shows the same value in both; a field only one has shows what
// that editor opens with, so the other loses nothing by lacking it.
template <typename Settings>
bool ShowAlike(const EditorReading<Settings>& a, const EditorReading<Settings>& b,
               ChoiceComparison choices) {
    auto alikeFrom = [choices](const EditorReading<Settings>& one,
                               const EditorReading<Settings>& other) {
        for (const FieldDescription<Settings>& field : *one.fields) {
            const std::u16string shown = ShownValue(field, one.read, choices);
            const auto there = ShownValueOf(other, field.name, choices);
            if (there ? *there != shown : shown != ShownValue(field, one.opening, choices)) {
                return false;
            }
        }
        return true;
    };
    return alikeFrom(a, b) && alikeFrom(b, a);
}

}  // namespace quorvel
