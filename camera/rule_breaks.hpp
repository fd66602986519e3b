#pragma once
// Whether the camera editor would keep a set of values as it is. The one judgement for a
// menu.dat read back (Read, inspect, export) and for a profile taken in (generate): a
// value the editor cannot hold, or one its typing rules would change, makes the values
// foreign everywhere alike.

#include <optional>

#include "camera/camera_settings.hpp"
#include "catalogue/model_catalogue.hpp"

namespace quorvel {

enum class RuleBreakKind {
    OutsideRange,        // a number outside its range
    OutsideList,         // a choice that is no position of its list for the model
    ZeroMinutes,         // Interval 0 with the unit "Min": the editor makes it 1
    PastMaximumDegrees,  // minutes or seconds above 0 at 180° longitude or 90° latitude: made 0
};

struct RuleBreak {
    CameraField field = CameraField::CameraMode;
    int element = 0;  // which serial character
    int value = 0;
    RuleBreakKind kind = RuleBreakKind::OutsideRange;
    bool operator==(const RuleBreak&) const = default;
};

// Whether a field of the class can hold the value at all: a position of its list for the
// model (each serial character 0..35), or a number within its range.
bool HoldsValue(CameraEditorClass editor, int model, CameraField field, int value);

// The first value of the class's settings, in CameraSettings order, that the class cannot
// hold or that the editor's typing rules would change; nothing when the editor keeps every
// value as it is. The texts (folder, Wireless PWD) are not judged here.
std::optional<RuleBreak> FirstRuleBreak(CameraEditorClass editor, int model,
                                        const CameraSettings& settings);

}  // namespace quorvel
