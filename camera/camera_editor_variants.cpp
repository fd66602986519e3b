/*
 * Describes the six camera editor classes as constant tables and looks them up by class. What all
 * classes have sits in the kCommon tables, what differs in per-class tables, and each row of
 * kVariants ties one class's tables together. A caller fetches its row with VariantOf and passes
 * it to the functions below, which append the row's own controls to the common ones. One id can
 * stand for different controls: 1042 is the Timer2 start hour in four classes but the beep choice
 * in KB and KF, so an id has a meaning only together with its variant.
 */
#include "camera/camera_editor_variants.hpp"

#include <algorithm>
#include <iterator>

#include "common/dialog/control.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;
using F = CameraField;
using E = ChoiceEvent;
using R = NumberRule;
using L = Label;
using K = CellKind;

// ----- shared by every class -----
// clang-format off
constexpr ChoiceControl kCommonChoices[] = {
    {1013, F::CameraMode,       0, E::ReadControls},
    {1014, F::ImageSize,        0, E::ReadControls},
    {1015, F::VideoSize},
    {1016, F::PictureNumber},
    {1026, F::TimeStamp},
    {1027, F::SenseLevel},
    {1029, F::IntervalUnit,     0, E::IntervalUnit},
    {1044, F::DateFormat,       0, E::DateFormat},
    {1025, F::Timer1Switch,     0, E::Switch},
    {1032, F::SerialSwitch,     0, E::Switch},
    {1034, F::SerialCharacters, 0},
    {1035, F::SerialCharacters, 1},
    {1036, F::SerialCharacters, 2},
    {1037, F::SerialCharacters, 3},
    {1033, F::TimeLapseSwitch,  0, E::Switch},
};

// Timer2's fields are left out because their ids depend on the class; each variant brings them in
// its own number table.
constexpr NumberControl kCommonNumbers[] = {
    {1002, F::VideoLengthSeconds, R::VideoLength},
    {1003, F::IntervalValue,      R::IntervalValue},
    {1017, F::Timer1StartHour,    R::Hour},
    {1022, F::Timer1StartMinute,  R::MinuteOrSecond},
    {1023, F::Timer1StopHour,     R::Hour},
    {1024, F::Timer1StopMinute,   R::MinuteOrSecond},
    {1038, F::TimeLapseHours,     R::Hour},
    {1039, F::TimeLapseMinutes,   R::MinuteOrSecond},
    {1040, F::TimeLapseSeconds,   R::MinuteOrSecond},
};

// Ids 1012, 1019 and 1041 are missing on purpose: their text changes with the class. 1019, for
// example, reads Timer in KB but Timer1 in KJ, so each class lists it itself.
constexpr LabelControl kCommonLabels[] = {
    {1004, L::Mode},
    {1005, L::ImageSize},
    {1006, L::VideoSize},
    {1007, L::PictureNo},
    {1011, L::TimeStamp},
    {1010, L::SenseLevel},
    {1008, L::VideoLength},
    {1144, L::Sec},
    {1009, L::Interval},
    {1043, L::DateFormat},
    {1018, L::SetClock},
    {1059, L::Start},
    {1061, L::Start},
    {1060, L::Stop},
    {1063, L::Stop},
    {1118, L::Hour},
    {1119, L::Hour},
    {1120, L::Hour},
    {1121, L::Hour},
    {1126, L::Hour},
    {1122, L::Min},
    {1123, L::Min},
    {1124, L::Min},
    {1125, L::Min},
    {1127, L::Min},
    {1128, L::Sec},
    {1021, L::SerialNo},
    {1020, L::TimeLapse},
};

constexpr LabelControl kButtons[] = {
    {1031, L::GetTime},
    {1057, L::Select},
    {kIdRead, L::Read},
    {kIdSaveSettings, L::SaveSettings},
    {kIdOpenSettings, L::OpenSettings},
    {1,    L::Generate},
    {1062, L::Default},
    {2,    L::Exit},
};

// The serial group is disabled rather than made read-only because 1034 to 1037 are choices, not
// number fields. Time Lapse has three fields, so its fourth slot is the padding 0.
constexpr SwitchGroup kCommonSwitches[] = {
    {1025, 1, SwitchEffect::ReadOnly, {1017, 1022, 1023, 1024}, true},
    {1033, 0, SwitchEffect::ReadOnly, {1038, 1039, 1040, 0},    true},
    {1032, 1, SwitchEffect::Disabled, {1034, 1035, 1036, 1037}, true},
};

// Timer rows. KB and KF move Timer2 to 1048..1052 and place the Hour/Min captions differently.
//                                      label switch start  hour   min    stop   hour   min    captions
constexpr TimerControls kTimer1       {1019, 1025, 1059, 1017, 1022, 1060, 1023, 1024, 1118, 1122, 1120, 1123};
constexpr TimerControls kTimer2       {1041, 1048, 1061, 1042, 1045, 1063, 1046, 1047, 1119, 1124, 1121, 1125};
// Differs from kTimer1 only in the Hour caption over the stop hour, 1119 instead of 1120. Together
// the two KB/KF rows still use each caption from 1118 to 1125 once, so change them as a pair.
constexpr TimerControls kTimer1KBKF   {1019, 1025, 1059, 1017, 1022, 1060, 1023, 1024, 1118, 1122, 1119, 1123};
constexpr TimerControls kTimer2KBKF   {1047, 1052, 1061, 1048, 1049, 1063, 1050, 1051, 1121, 1125, 1120, 1124};

// The four ids must match the hour and minute fields of kTimer2 and the entries of kTimer2Numbers;
// the KB/KF versions form a second such set.
constexpr SwitchGroup kTimer2Switch     {1048, 1, SwitchEffect::ReadOnly, {1042, 1045, 1046, 1047}, true};
constexpr SwitchGroup kTimer2SwitchKBKF {1052, 1, SwitchEffect::ReadOnly, {1048, 1049, 1050, 1051}, true};

constexpr NumberControl kTimer2Numbers[] = {
    {1042, F::Timer2StartHour,   R::Hour},
    {1045, F::Timer2StartMinute, R::MinuteOrSecond},
    {1046, F::Timer2StopHour,    R::Hour},
    {1047, F::Timer2StopMinute,  R::MinuteOrSecond},
};

// KB and KF cannot take kTimer2Numbers: there 1042 and 1046 are choices and 1047 is the Timer2
// label, so those ids would be treated as number fields.
constexpr NumberControl kTimer2NumbersKBKF[] = {
    {1048, F::Timer2StartHour,   R::Hour},
    {1049, F::Timer2StartMinute, R::MinuteOrSecond},
    {1050, F::Timer2StopHour,    R::Hour},
    {1051, F::Timer2StopMinute,  R::MinuteOrSecond},
};

// Holds every number field of the classes that use it, 9 common and 4 for Timer2, plus 1030 and
// 1064, which makes 15. A new number field needs an entry here as well as in its number table. The
// sequence is deliberately kept apart from table order: minutes 1039 and seconds 1040 come before
// hours 1038.
constexpr int kBindingOrder[] = {
    1002, 1003, 1039, 1040, 1038, 1024, 1023, 1017, 1022, 1030, 1064, 1047, 1046, 1045, 1042};
// Timer2's start hour 1048 comes before its start minute 1049 here, the reverse of the other two
// lists.
constexpr int kBindingOrderKBKF[] = {
    1002, 1003, 1039, 1040, 1038, 1024, 1023, 1017, 1022, 1030, 1064, 1051, 1050, 1048, 1049};
// The six coordinate fields stand between the Timer1 fields and the Set Clock text, giving 21
// entries.
constexpr int kBindingOrderKJ[] = {
    1002, 1003, 1039, 1040, 1038, 1024, 1023, 1017, 1022, 1056, 1058, 1071, 1051, 1052, 1053,
    1030, 1064, 1047, 1046, 1045, 1042};

// Grid cells shared by several classes.
constexpr GridCell kMode        {K::Setting, 0, 1004, {1013, 0}};
constexpr GridCell kImage       {K::Setting, 0, 1005, {1014, 0}};
constexpr GridCell kVideo       {K::Setting, 0, 1006, {1015, 0}};
constexpr GridCell kPicture     {K::Setting, 0, 1007, {1016, 0}};
constexpr GridCell kTimeStamp   {K::Setting, 0, 1011, {1026, 0}};
constexpr GridCell kSense       {K::Setting, 0, 1010, {1027, 0}};
// Fits only the generic class and KB. Label 1012 is Latitude in KJ and the wireless password in
// KL, so those classes spell out their own cells.
constexpr GridCell kSidePir     {K::Setting, 0, 1012, {1028, 0}};
// The second id, 1144, is the Sec caption behind the field, not a value; it is kept in the cell so
// that both are placed together.
constexpr GridCell kVideoLength {K::Setting, 0, 1008, {1002, 1144}};
// Both ids are values here: the unit choice comes first, then the number it applies to.
constexpr GridCell kInterval    {K::Setting, 0, 1009, {1029, 1003}};
constexpr GridCell kDateFormat  {K::Setting, 0, 1043, {1044, 0}};
// For KB and KF only, like kSdCycle below; elsewhere 1041 is the Timer2 label and 1042 its start
// hour.
constexpr GridCell kBeep        {K::Setting, 0, 1041, {1042, 0}};
constexpr GridCell kSdCycle     {K::Setting, 0, 1045, {1046, 0}};
// Fills the shorter column when rows are aligned, so that left[i] and right[i] both exist.
constexpr GridCell kEmpty       {};

// ----- generic -----
constexpr ChoiceControl kGenericChoices[] = {
    {1028, F::SidePir},
    {1048, F::Timer2Switch, 0, E::Switch},
};
constexpr LabelControl kGenericLabels[] = {
    {1019, L::Timer},
    {1012, L::SidePir},
    {1041, L::Timer2},
};
constexpr SwitchGroup kGenericSwitches[] = {kTimer2Switch};
constexpr int kGenericFrames[] = {1065, 1066, 1067, 1068, 1069, 1070, 1071, 1072, 1073, 1075};
// The cells are written out instead of reusing kMode and the others because those carry frame 0,
// while this dialog has a frame for each setting. The two columns together use each id of
// kGenericFrames once.
constexpr GridCell kGenericLeft[] = {
    {K::Setting, 1065, 1004, {1013, 0}},
    {K::Setting, 1067, 1006, {1015, 0}},
    {K::Setting, 1069, 1011, {1026, 0}},
    {K::Setting, 1071, 1012, {1028, 0}},
    {K::Setting, 1073, 1009, {1029, 1003}},
};
constexpr GridCell kGenericRight[] = {
    {K::Setting, 1066, 1005, {1014, 0}},
    {K::Setting, 1068, 1007, {1016, 0}},
    {K::Setting, 1070, 1010, {1027, 0}},
    {K::Setting, 1072, 1008, {1002, 1144}},
    {K::Setting, 1075, 1043, {1044, 0}},
};

// ----- KB -----
constexpr ChoiceControl kKBChoices[] = {
    {1028, F::SidePir},
    {1052, F::Timer2Switch, 0, E::Switch},
    {1042, F::BeepSound},
    {1046, F::SdCycle},
    {1054, F::PirDirRec},
};
constexpr LabelControl kKBLabels[] = {
    {1019, L::Timer},
    {1012, L::SidePir},
    {1041, L::BeepSound},
    {1045, L::SdCycle},
    {1047, L::Timer2},
    {1053, L::Mode, TextSource::Fixed, u"PIR DIR REC"},  // no translation exists: never shown
};
constexpr SwitchGroup kKBSwitches[] = {kTimer2SwitchKBKF};
constexpr int kKBFrames[] = {1077};
// The frame, label and choice of PIR DIR REC. They keep their entries in the choice, label and
// grid tables, so the controls exist although the user never sees them.
constexpr int kKBHidden[] = {1077, 1053, 1054};
constexpr GridCell kKBLeft[] = {
    kMode, kVideo, kTimeStamp, kSidePir, kInterval, kBeep, {K::Setting, 1077, 1053, {1054, 0}}};
// Six settings face seven on the left; kEmpty stands opposite the hidden PIR DIR REC cell.
constexpr GridCell kKBRight[] = {
    kImage, kPicture, kSense, kVideoLength, kDateFormat, kSdCycle, kEmpty};

// ----- KD -----
constexpr ChoiceControl kKDChoices[] = {
    {1048, F::Timer2Switch, 0, E::Switch},
};
constexpr LabelControl kKDLabels[] = {
    {1019, L::Timer},
    {1041, L::Timer2},
};
constexpr SwitchGroup kKDSwitches[] = {kTimer2Switch};
// KD has no Side PIR choice, so kSidePir is left out and Date Format closes this column, facing
// kEmpty.
constexpr GridCell kKDLeft[] = {kMode, kVideo, kTimeStamp, kInterval, kDateFormat};
constexpr GridCell kKDRight[] = {kImage, kPicture, kSense, kVideoLength, kEmpty};

// ----- KF -----
constexpr ChoiceControl kKFChoices[] = {
    {1052, F::Timer2Switch, 0, E::Switch},
    {1042, F::BeepSound},
    {1046, F::SdCycle},
};
constexpr LabelControl kKFLabels[] = {
    {1019, L::Timer},
    {1041, L::BeepSound},
    {1045, L::SdCycle},
    {1047, L::Timer2},
};
constexpr SwitchGroup kKFSwitches[] = {kTimer2SwitchKBKF};
// SD Cycle takes the fourth row, where KB has Side PIR, so it faces Video Length here.
constexpr GridCell kKFLeft[] = {kMode, kVideo, kTimeStamp, kSdCycle, kInterval, kBeep};
constexpr GridCell kKFRight[] = {kImage, kPicture, kSense, kVideoLength, kDateFormat, kEmpty};

// ----- KJ -----
constexpr ChoiceControl kKJChoices[] = {
    {1028, F::SidePir},
    {1048, F::Timer2Switch, 0, E::Switch},
    {1081, F::Recycle},
    {1055, F::LongitudeDirection},
    {1049, F::LatitudeDirection},
};
// The first four entries repeat kTimer2Numbers, since a variant takes a single span of numbers;
// keep both in step.
constexpr NumberControl kKJNumbers[] = {
    {1042, F::Timer2StartHour,   R::Hour},
    {1045, F::Timer2StartMinute, R::MinuteOrSecond},
    {1046, F::Timer2StopHour,    R::Hour},
    {1047, F::Timer2StopMinute,  R::MinuteOrSecond},
    {1056, F::LongitudeDegrees,  R::Coordinate},
    {1058, F::LongitudeMinutes,  R::Coordinate},
    {1071, F::LongitudeSeconds,  R::Coordinate},
    {1051, F::LatitudeDegrees,   R::Coordinate},
    {1052, F::LatitudeMinutes,   R::Coordinate},
    {1053, F::LatitudeSeconds,   R::Coordinate},
};
// Latitude occupies 1012, so the Side PIR text moves to 1136, and the grid cell for choice 1028
// names that label.
constexpr LabelControl kKJLabels[] = {
    {1019, L::Timer1},
    {1041, L::Timer2},
    {1054, L::Longitude},
    {1012, L::Latitude},
    {1080, L::Coordinate},
    {1076, L::Dir},
    {1077, L::Degree},
    {1078, L::Min, TextSource::IntervalUnitMinutes},
    {1079, L::Sec},
    {1050, L::SdCycle},  // Recycle carries the SD Cycle text
    {1136, L::SidePir},
};
constexpr SwitchGroup kKJSwitches[] = {kTimer2Switch};
// The degree limit is stored per row, 180 for longitude and 90 for latitude, because all six
// fields share the rule R::Coordinate, which cannot tell them apart.
constexpr CoordinateControls kKJCoordinates[] = {
    {1054, 1055, 1056, 1058, 1071, 180},
    {1012, 1049, 1051, 1052, 1053, 90},
};
// Seven cells against five on the right need no kEmpty, because KJ's layout sets rowsAligned to
// false.
constexpr GridCell kKJLeft[] = {
    kMode, kVideo, kTimeStamp, kVideoLength, kInterval, kDateFormat,
    {K::Setting, 0, 1050, {1081, 0}}};
// The block's cell names only its caption 1080; the fields inside it are found through
// kKJCoordinates, hence the zero value ids.
constexpr GridCell kKJRight[] = {
    kImage, kPicture, kSense, {K::CoordinateBlock, 0, 1080, {0, 0}},
    {K::Setting, 0, 1136, {1028, 0}}};

// ----- KL -----
constexpr ChoiceControl kKLChoices[] = {
    {1048, F::Timer2Switch,   0, E::Switch},
    {1049, F::WirelessSwitch, 0, E::Switch},
};
constexpr LabelControl kKLLabels[] = {
    {1019, L::Timer1},
    {1041, L::Timer2},
    {1012, L::WirelessPwd},
};
// The password field locks without reading or showing any value.
constexpr SwitchGroup kKLSwitches[] = {
    kTimer2Switch,
    {1049, 1, SwitchEffect::ReadOnly, {1028, 0, 0, 0}, false},
};
constexpr GridCell kKLLeft[] = {kMode, kVideo, kTimeStamp, kVideoLength, kInterval};
// One label names two controls, the wireless switch 1049 and the password field 1028. In the
// generic class, KB and KJ, 1028 is the Side PIR choice instead.
constexpr GridCell kKLRight[] = {
    kImage, kPicture, kSense, {K::Setting, 0, 1012, {1049, 1028}}, kDateFormat};

using M = Message;

// Initialized by position, so the order must follow CameraVariant. Frames, hidden ids and binding
// order have the same type, as do the two flags, and the compiler would accept them swapped. The
// generic class must stay first, since VariantOf falls back to row 0.
const CameraVariant kVariants[] = {
    {C::CQuorvelCameraMenu,
     kGenericChoices, kTimer2Numbers, kGenericLabels, kGenericSwitches, {}, kGenericFrames, {},
     kBindingOrder, kTimer1, kTimer2, 0, false, false,
     M::CameraMenuGenerated, M::FactoryGeneratedLeadingBlank,
     {kGenericLeft, kGenericRight, true}},
    {C::CQuorvelKBMenu,
     kKBChoices, kTimer2NumbersKBKF, kKBLabels, kKBSwitches, {}, kKBFrames, kKBHidden,
     kBindingOrderKBKF, kTimer1KBKF, kTimer2KBKF, 0, false, true,
     M::ConfigurationGenerated, M::FactoryGenerated,
     {kKBLeft, kKBRight, true}},
    {C::CQuorvelKDMenu,
     kKDChoices, kTimer2Numbers, kKDLabels, kKDSwitches, {}, {}, {},
     kBindingOrder, kTimer1, kTimer2, 0, false, true,
     M::CameraMenuGenerated, M::FactoryGeneratedLeadingBlank,
     {kKDLeft, kKDRight, true}},
    {C::CQuorvelKFMenu,
     kKFChoices, kTimer2NumbersKBKF, kKFLabels, kKFSwitches, {}, {}, {},
     kBindingOrderKBKF, kTimer1KBKF, kTimer2KBKF, 0, false, true,
     M::ConfigurationGenerated, M::FactoryGenerated,
     {kKFLeft, kKFRight, true}},
    {C::CQuorvelKJMenu,
     kKJChoices, kKJNumbers, kKJLabels, kKJSwitches, kKJCoordinates, {}, {},
     kBindingOrderKJ, kTimer1, kTimer2, 0, true, true,
     M::CameraMenuGenerated, M::FactoryGeneratedLeadingBlank,
     {kKJLeft, kKJRight, false}},
    {C::CQuorvelKLMenu,
     kKLChoices, kTimer2Numbers, kKLLabels, kKLSwitches, {}, {}, {},
     kBindingOrder, kTimer1, kTimer2, 1028, true, true,
     M::CameraMenuGenerated, M::FactoryGeneratedLeadingBlank,
     {kKLLeft, kKLRight, true}},
};
// clang-format on

template <class T>
std::vector<T> Joined(std::span<const T> shared, std::span<const T> own) {
    // Copies shared entries first and does not look for duplicates: an id listed in both tables
    // would appear twice.
    std::vector<T> all(shared.begin(), shared.end());
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

}  // namespace

const CameraVariant& VariantOf(CameraEditorClass editor) {
    const auto row = std::find_if(std::begin(kVariants), std::end(kVariants),
                                  [editor](const CameraVariant& v) { return v.editor == editor; });
    // A class without a row gets the generic one, so the reference is always valid, and it stays
    // so for the whole run because the table is static.
    return row != std::end(kVariants) ? *row : kVariants[0];
}

std::vector<ChoiceControl> ChoiceControlsOf(const CameraVariant& variant) {
    // The element type is spelled out because a template parameter of std::span cannot be deduced
    // from a plain array.
    return Joined<ChoiceControl>(kCommonChoices, variant.choices);
}

std::vector<NumberControl> NumberControlsOf(const CameraVariant& variant) {
    return Joined<NumberControl>(kCommonNumbers, variant.numbers);
}

std::vector<LabelControl> LabelControlsOf(const CameraVariant& variant) {
    return Joined<LabelControl>(kCommonLabels, variant.labels);
}

std::vector<SwitchGroup> SwitchGroupsOf(const CameraVariant& variant) {
    return Joined<SwitchGroup>(kCommonSwitches, variant.switches);
}

// All classes share the same buttons, so a view of the static table is enough and nothing is
// joined or copied.
std::span<const LabelControl> CameraButtons() {
    return kButtons;
}

}  // namespace quorvel
