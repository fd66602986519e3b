#pragma once
// The six camera editor classes as data: their controls and ids, binding order, labels,
// switches, the few flow differences and which label names which fields.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "camera/camera_settings.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"

namespace quorvel {

// Ids every class shares.
inline constexpr int kIdVideoLength = 1002;
inline constexpr int kIdIntervalValue = 1003;
inline constexpr int kIdCameraMode = 1013;
inline constexpr int kIdImageSize = 1014;
inline constexpr int kIdVideoSize = 1015;
inline constexpr int kIdPictureNumber = 1016;
inline constexpr int kIdTimer1Switch = 1025;
inline constexpr int kIdTimeStamp = 1026;
inline constexpr int kIdSenseLevel = 1027;
inline constexpr int kIdIntervalUnit = 1029;
inline constexpr int kIdSetClock = 1030;
inline constexpr int kIdGetTime = 1031;
inline constexpr int kIdSerialSwitch = 1032;
inline constexpr int kIdTimeLapseSwitch = 1033;
inline constexpr int kIdDateFormat = 1044;
inline constexpr int kIdSelect = 1057;
inline constexpr int kIdDefault = 1062;
inline constexpr int kIdFolder = 1064;
inline constexpr int kIdSetClockLabel = 1018;
inline constexpr int kIdTimeLapseLabel = 1020;
inline constexpr int kIdSerialLabel = 1021;
// The Hour/Min/Sec captions over the time fields, and KJ's captions over its coordinate
// columns: first and last id of each range.
inline constexpr int kIdFirstTimeCaption = 1118;
inline constexpr int kIdLastTimeCaption = 1128;
inline constexpr int kIdFirstKjCoordinateCaption = 1076;
inline constexpr int kIdLastKjCoordinateCaption = 1079;
inline constexpr std::array<int, 4> kIdSerialCharacters{1034, 1035, 1036, 1037};
inline constexpr std::array<int, 3> kIdTimeLapseFields{1038, 1039, 1040};
// The "Hour", "Min" and "Sec" captions above the Time Lapse fields.
inline constexpr std::array<int, 3> kIdTimeLapseCaptions{1126, 1127, 1128};

// What a selection change does.
enum class ChoiceEvent {
    None,          // the selection is simply current
    ReadControls,  // Camera Mode and Image Size: the controls are read, nothing else
    Switch,        // locks or unlocks the fields of its switch group
    IntervalUnit,
    DateFormat,  // captures the clock again and reformats the Set Clock text
};

struct ChoiceControl {
    int id;
    CameraField field;
    int element = 0;  // which serial character
    ChoiceEvent event = ChoiceEvent::None;
};

// The rule that runs after a number field changed and the controls were read.
enum class NumberRule { VideoLength, IntervalValue, Hour, MinuteOrSecond, Coordinate };

struct NumberControl {
    int id;
    CameraField field;
    NumberRule rule;
};

// A switch and the controls it locks: read-only fields or disabled choices.
enum class SwitchEffect { ReadOnly, Disabled };

struct SwitchGroup {
    int switchId;
    int onIndex;  // 1 in the Off/On lists, 0 in the On/Off list of Time Lapse
    SwitchEffect effect;
    std::array<int, 4> controls;  // 0 pads a shorter group
    bool exchangesValues;         // reads the controls before and shows the values after
};

// A label text: from a label table, the "Min" of the interval unit list, or fixed.
enum class TextSource { Label, IntervalUnitMinutes, Fixed };

struct LabelControl {
    int id;
    Label label;
    TextSource source = TextSource::Label;
    std::u16string_view fixed = {};
};

// One timer row, for the rules and for the layout.
struct TimerControls {
    int labelId;
    int switchId;
    int startLabelId;
    int startHourId;
    int startMinuteId;
    int stopLabelId;
    int stopHourId;
    int stopMinuteId;
    // The "Hour" and "Min" captions above the four fields.
    int startHourCaptionId;
    int startMinuteCaptionId;
    int stopHourCaptionId;
    int stopMinuteCaptionId;
};

// One row of the KJ coordinate block.
struct CoordinateControls {
    int labelId;
    int directionId;
    int degreesId;
    int minutesId;
    int secondsId;
    int maxDegrees;
};

// The caption row of the coordinate block: "Coordinate", "Dir.", "Degree", "Min", "Sec".
inline constexpr std::array<int, 5> kIdCoordinateCaptions{1080, 1076, 1077, 1078, 1079};

// One setting of the grid: a frame (0 where the dialog names none), the label, the values
// that label names.
enum class CellKind { Empty, Setting, CoordinateBlock };

struct GridCell {
    CellKind kind = CellKind::Empty;
    int frameId = 0;
    int labelId = 0;
    std::array<int, 2> valueIds{};  // 0 pads
};

// The settings of the two columns in reading order. Where they sit is the front end's choice.
struct GridLayout {
    std::span<const GridCell> left;
    std::span<const GridCell> right;
    bool rowsAligned;  // left[i] and right[i] share a row; otherwise two free columns
};

struct CameraVariant {
    CameraEditorClass editor;
    // Controls of this class on top of the ones all classes share.
    std::span<const ChoiceControl> choices;
    std::span<const NumberControl> numbers;
    std::span<const LabelControl> labels;
    std::span<const SwitchGroup> switches;
    std::span<const CoordinateControls> coordinates;
    std::span<const int> frames;  // group boxes without a caption
    std::span<const int> hidden;  // built but never shown
    // ReadControls order: number fields, the Set Clock text (1030) and the folder (1064).
    std::span<const int> bindingOrder;
    TimerControls timer1;
    TimerControls timer2;
    int passwordId;           // KL's Wireless PWD field, not bound; 0 elsewhere
    bool clockFromFields;     // KJ, KL: Set Clock editable; Generate reads clock and folder
    bool fixedFactoryRecord;  // Default writes the fixed record instead of encoding
    Message generatedMessage;
    Message factoryMessage;
    GridLayout grid;
};

const CameraVariant& VariantOf(CameraEditorClass editor);

// The shared controls followed by the class's own.
std::vector<ChoiceControl> ChoiceControlsOf(const CameraVariant& variant);
std::vector<NumberControl> NumberControlsOf(const CameraVariant& variant);
std::vector<LabelControl> LabelControlsOf(const CameraVariant& variant);
std::vector<SwitchGroup> SwitchGroupsOf(const CameraVariant& variant);
// The buttons with their label texts: Get Time, Select, Generate, Default, Exit.
std::span<const LabelControl> CameraButtons();

}  // namespace quorvel
