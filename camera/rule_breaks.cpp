/*
 * Judges camera settings one value at a time and stops at the first that would not survive in the
 * editor. FirstRuleBreak walks the fields SettingsOf gives for the class, asks HoldsValue whether
 * the range or list admits the value, and only then lets NarrowerRuleBreak run the typing rules on
 * it. A rule that returns a different number signals the break, so the settings themselves stay
 * untouched.
 */
#include "camera/rule_breaks.hpp"

#include "camera/camera_options.hpp"
#include "camera/value_rules.hpp"
#include "common/labels.hpp"

namespace quorvel {
namespace {

constexpr int kSerialCodes = 36;

int ElementsOf(CameraField field) {
    return field == CameraField::SerialCharacters ? 4 : 1;
}

// The degrees a coordinate's minutes or seconds depend on, and their maximum.
struct DegreesOf {
    CameraField degrees;
    int maxDegrees;
};

// Gives nothing for a field that is neither minutes nor seconds, which makes NarrowerRuleBreak
// skip the coordinate rule.
std::optional<DegreesOf> CoordinateOf(CameraField field) {
    switch (field) {
        case CameraField::LongitudeMinutes:
        case CameraField::LongitudeSeconds:
            return DegreesOf{CameraField::LongitudeDegrees, kMaxLongitude};
        case CameraField::LatitudeMinutes:
        case CameraField::LatitudeSeconds:
            return DegreesOf{CameraField::LatitudeDegrees, kMaxLatitude};
        default:
            return std::nullopt;
    }
}

// The rules that hold a value within narrower bounds than its range, with the setting they
// depend on; the fields before it are already known to hold their values.
std::optional<RuleBreakKind> NarrowerRuleBreak(CameraField field, int value,
                                               const CameraSettings& s) {
    if (field == CameraField::IntervalValue && IntervalValueRule(value, s.intervalUnit) != value) {
        return RuleBreakKind::ZeroMinutes;
    }
    if (const auto coordinate = CoordinateOf(field)) {
        const int degrees = *IntField(s, coordinate->degrees);
        // With longitude 180 and minutes 5 the rule returns 0, which differs from 5 and is a
        // break; at 179 degrees the 5 comes back unchanged.
        if (MinuteOrSecondRule(value, degrees, coordinate->maxDegrees) != value) {
            return RuleBreakKind::PastMaximumDegrees;
        }
    }
    return std::nullopt;
}

}  // namespace

bool HoldsValue(CameraEditorClass editor, int model, CameraField field, int value) {
    if (field == CameraField::SerialCharacters) return value >= 0 && value < kSerialCodes;
    if (const auto range = NumberRangeOf(field)) {
        return value >= range->min && value <= range->max;
    }
    if (const auto list = ChoiceListOf(editor, field)) {
        // Only the number of texts matters here: a list of three admits positions 0 to 2. The
        // model can change that number.
        return value >= 0 &&
               value < static_cast<int>(ChoiceTexts(*list, model, Language::English).size());
    }
    return false;
}

std::optional<RuleBreak> FirstRuleBreak(CameraEditorClass editor, int model,
                                        const CameraSettings& settings) {
    for (CameraField field : SettingsOf(editor)) {
        for (int element = 0; element < ElementsOf(field); ++element) {
            const int* value = IntField(settings, field, element);
            if (value == nullptr) continue;  // a text
            if (!HoldsValue(editor, model, field, *value)) {
                // A field with a number range is never looked up in a list by HoldsValue, so the
                // range alone decides which kind to report.
                const RuleBreakKind kind =
                    NumberRangeOf(field) ? RuleBreakKind::OutsideRange : RuleBreakKind::OutsideList;
                return RuleBreak{field, element, *value, kind};
            }
            if (const auto kind = NarrowerRuleBreak(field, *value, settings)) {
                return RuleBreak{field, element, *value, *kind};
            }
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
