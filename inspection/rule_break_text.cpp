/*
 * Words one disallowed camera value as a phrase: the field name, the value, then a clause chosen
 * by the kind of break.
 */
#include "inspection/rule_break_text.hpp"

#include "camera/camera_options.hpp"
#include "camera/value_rules.hpp"

namespace quorvel {

namespace {

// Picks the degree limit that a minutes or seconds field belongs to; a field other than the two
// longitude ones gets the latitude limit.
int MaxDegreesOf(CameraField field) {
    return field == CameraField::LongitudeMinutes || field == CameraField::LongitudeSeconds
               ? kMaxLongitude
               : kMaxLatitude;
}

}  // namespace

std::string RuleBreakText(const RuleBreak& value) {
    std::string text(FieldName(value.field));
    // The element counts from 0, so element 0 reads "character 1". Other fields leave it out.
    if (value.field == CameraField::SerialCharacters) {
        text += " character " + std::to_string(value.element + 1);
    }
    text += ": " + std::to_string(value.value);
    switch (value.kind) {
        case RuleBreakKind::OutsideRange: {
            const NumberRange range = NumberRangeOf(value.field).value_or(NumberRange{0, 0});
            return text + " is outside " + std::to_string(range.min) + ".." +
                   std::to_string(range.max);
        }
        case RuleBreakKind::OutsideList:
            return text + " is not a position of its list";
        case RuleBreakKind::ZeroMinutes:
            return text + " is outside 1..60 with the unit \"Min\"";
        case RuleBreakKind::PastMaximumDegrees:
            return text + ", but at " + std::to_string(MaxDegreesOf(value.field)) +
                   " degrees the minutes and seconds must be 0";
    }
    // Reached only by a kind outside the enumerators; the text then ends after the value.
    return text;
}

}  // namespace quorvel
