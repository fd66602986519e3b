/*
 * Answers from constant tables which settings a camera class offers, which lists and ranges they
 * take and what values a new editor starts with. Settings are picked by class through a bit mask,
 * sizes by the first row that names the model, choices and ranges by field. ChoiceTexts joins two
 * sources: it asks OptionTableOf for a translated table first and builds the size, serial and
 * direction lists itself. InitialSettings stores positions in these same lists, so reordering a
 * list changes what a stored value means.
 */
#include "camera/camera_options.hpp"

#include <algorithm>
#include <iterator>
#include <span>

#include "common/labels.hpp"
#include "texts/direction_keys.hpp"

namespace quorvel {
namespace {

using F = CameraField;
using C = CameraEditorClass;

// Bit per editor class.
constexpr unsigned Bit(C editor) {
    // The enumerator's value is the shift count, so it must stay below the width of unsigned.
    return 1u << static_cast<unsigned>(editor);
}
constexpr unsigned kGeneric = Bit(C::CQuorvelCameraMenu);
constexpr unsigned kKB = Bit(C::CQuorvelKBMenu);
constexpr unsigned kKD = Bit(C::CQuorvelKDMenu);
constexpr unsigned kKF = Bit(C::CQuorvelKFMenu);
constexpr unsigned kKJ = Bit(C::CQuorvelKJMenu);
constexpr unsigned kKL = Bit(C::CQuorvelKLMenu);
// A new editor class has to be added here as well, or it would lose every setting marked kAll.
constexpr unsigned kAll = kGeneric | kKB | kKD | kKF | kKJ | kKL;

// One setting and the mask of the classes that have it. Row order matters, since SettingsOf
// returns the fields in it, and a field without a row counts as absent from every class.
struct SettingRow {
    CameraField field;
    unsigned classes;
};

// clang-format off
constexpr SettingRow kSettings[] = {
    {F::CameraMode,         kAll},
    {F::ImageSize,          kAll},
    {F::VideoSize,          kAll},
    {F::PictureNumber,      kAll},
    {F::VideoLengthSeconds, kAll},
    {F::IntervalUnit,       kAll},
    {F::IntervalValue,      kAll},
    {F::SenseLevel,         kAll},
    {F::TimeStamp,          kAll},
    {F::SidePir,            kGeneric | kKB | kKJ},
    {F::DateFormat,         kAll},
    {F::Timer1Switch,       kAll},
    {F::Timer1StartHour,    kAll},
    {F::Timer1StartMinute,  kAll},
    {F::Timer1StopHour,     kAll},
    {F::Timer1StopMinute,   kAll},
    {F::Timer2Switch,       kAll},
    {F::Timer2StartHour,    kAll},
    {F::Timer2StartMinute,  kAll},
    {F::Timer2StopHour,     kAll},
    {F::Timer2StopMinute,   kAll},
    {F::TimeLapseSwitch,    kAll},
    {F::TimeLapseHours,     kAll},
    {F::TimeLapseMinutes,   kAll},
    {F::TimeLapseSeconds,   kAll},
    {F::SerialSwitch,       kAll},
    {F::SerialCharacters,   kAll},
    {F::BeepSound,          kKB | kKF},
    {F::SdCycle,            kKB | kKF},
    {F::PirDirRec,          kKB},
    {F::Recycle,            kKJ},
    {F::LongitudeDirection, kKJ},
    {F::LongitudeDegrees,   kKJ},
    {F::LongitudeMinutes,   kKJ},
    {F::LongitudeSeconds,   kKJ},
    {F::LatitudeDirection,  kKJ},
    {F::LatitudeDegrees,    kKJ},
    {F::LatitudeMinutes,    kKJ},
    {F::LatitudeSeconds,    kKJ},
    {F::WirelessSwitch,     kKL},
    {F::WirelessPassword,   kKL},
    {F::OutputFolder,       kAll},
};

// A list ends at its first empty text; the models at their first 0.
struct SizeRow {
    // Rows with fewer than five models are filled up with 0 by aggregate initialization.
    int models[5];
    std::u16string_view texts[4];
    // Position in texts, not a model number: for model 13 the image size 1 means "12MP". It must
    // stay below the number of non-empty texts.
    int initial;
};

// Each model stands in one row only, as the search stops at the first match. The order of the
// texts differs between rows, so the same position can mean another size: 0 is "5MP" for model 1
// but "12MP" for model 5.
constexpr SizeRow kImageSizes[] = {
    {{1, 3},            {u"5MP", u"12MP", u"1.3MP"}, 0},
    {{5},               {u"12MP", u"5MP", u"1.3MP"}, 0},
    {{13, 15, 16, 17},  {u"5MP", u"12MP", u"1.3MP"}, 1},
    {{6, 9},            {u"12MP", u"5MP", u"1.3MP"}, 0},
    {{2, 4, 7, 10, 8},  {u"12MP", u"5MP", u"2MP"},   0},
    {{11, 12},          {u"5MP", u"12MP"},           1},
    {{14},              {u"3MP", u"5MP", u"1.3MP"},  1},
};

constexpr SizeRow kVideoSizes[] = {
    {{1, 3},            {u"640x480", u"320x240"},                             0},
    {{5},               {u"1280x720", u"640x480", u"320x240"},                0},
    {{13, 15, 16, 17},  {u"1920x1080", u"1280x720", u"640x480", u"320x240"}, 1},
    {{6, 9},            {u"1280x720", u"640x480", u"320x240"},                0},
    {{2, 4, 7, 10, 8},  {u"1440x1080", u"1280x720", u"640x480"},              1},
    {{11, 12},          {u"1920x1080", u"1280x720", u"640x480", u"320x240"}, 1},
    {{14},              {u"640x480", u"320x240"},                             0},
};

// Ties a choice field to its list for all classes at once; number and text fields have no row,
// which is how ChoiceListOf tells them apart.
struct ChoiceRow {
    CameraField field;
    ChoiceList list;
};

// The KJ date format is the only choice whose list depends on the class.
constexpr ChoiceRow kChoices[] = {
    {F::CameraMode,         ChoiceList::Mode},
    {F::ImageSize,          ChoiceList::ImageSize},
    {F::VideoSize,          ChoiceList::VideoSize},
    {F::PictureNumber,      ChoiceList::PictureNumber},
    {F::IntervalUnit,       ChoiceList::IntervalUnit},
    {F::SenseLevel,         ChoiceList::SenseLevel},
    {F::TimeStamp,          ChoiceList::OnOff},
    {F::SidePir,            ChoiceList::OffOn},
    {F::DateFormat,         ChoiceList::DateFormat},
    {F::Timer1Switch,       ChoiceList::OffOn},
    {F::Timer2Switch,       ChoiceList::OffOn},
    {F::TimeLapseSwitch,    ChoiceList::OnOff},
    {F::SerialSwitch,       ChoiceList::OffOn},
    {F::SerialCharacters,   ChoiceList::SerialCharacter},
    {F::BeepSound,          ChoiceList::OffOn},
    {F::SdCycle,            ChoiceList::OffOn},
    {F::PirDirRec,          ChoiceList::OffOn},
    {F::Recycle,            ChoiceList::OffOn},
    {F::LongitudeDirection, ChoiceList::LongitudeDirection},
    {F::LatitudeDirection,  ChoiceList::LatitudeDirection},
    {F::WirelessSwitch,     ChoiceList::OffOn},
};

struct RangeRow {
    CameraField field;
    NumberRange range;
};

// Each range limits one field by itself, with both ends allowed. The interval value has the same
// limits whether its unit is seconds or minutes.
constexpr RangeRow kRanges[] = {
    {F::VideoLengthSeconds, {1, 60}},
    {F::IntervalValue,      {0, 60}},
    {F::Timer1StartHour,    {0, 23}},
    {F::Timer1StartMinute,  {0, 59}},
    {F::Timer1StopHour,     {0, 23}},
    {F::Timer1StopMinute,   {0, 59}},
    {F::Timer2StartHour,    {0, 23}},
    {F::Timer2StartMinute,  {0, 59}},
    {F::Timer2StopHour,     {0, 23}},
    {F::Timer2StopMinute,   {0, 59}},
    {F::TimeLapseHours,     {0, 23}},
    {F::TimeLapseMinutes,   {0, 59}},
    {F::TimeLapseSeconds,   {0, 59}},
    {F::LongitudeDegrees,   {0, 180}},
    {F::LongitudeMinutes,   {0, 59}},
    {F::LongitudeSeconds,   {0, 59}},
    {F::LatitudeDegrees,    {0, 90}},
    {F::LatitudeMinutes,    {0, 59}},
    {F::LatitudeSeconds,    {0, 59}},
};

// The position is the stored code, so "7" is 7 and "K" is 20; inserting or moving an entry would
// shift the codes after it.
constexpr std::u16string_view kSerialCharacters[] = {
    u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9",
    u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M",
    u"N", u"O", u"P", u"Q", u"R", u"S", u"T", u"U", u"V", u"W", u"X", u"Y", u"Z",
};
// clang-format on

SizeOptions SizesOf(std::span<const SizeRow> rows, int modelIndex) {
    // An invalid index is served as model 1, so callers still get a filled list.
    if (!IsValidModelIndex(modelIndex)) modelIndex = 1;
    for (const SizeRow& row : rows) {
        // The whole array is searched, zero filling included; a 0 would therefore match the first
        // row, the one of model 1.
        if (std::find(std::begin(row.models), std::end(row.models), modelIndex) ==
            std::end(row.models)) {
            continue;
        }
        SizeOptions options{{}, row.initial};
        for (std::u16string_view text : row.texts) {
            // Leaves out the unused places of the fixed array: the image row of models 11 and 12
            // yields two texts, not four.
            if (!text.empty()) options.texts.push_back(text);
        }
        return options;
    }
    // Reached only by a valid index that no row names; the result is an empty list with position
    // 0.
    return {};
}

// Copies the characters, so the result no longer depends on the storage the views point to.
std::vector<std::u16string> Owned(const std::vector<std::u16string_view>& texts) {
    return std::vector<std::u16string>(texts.begin(), texts.end());
}

}  // namespace

std::vector<CameraField> SettingsOf(CameraEditorClass editor) {
    std::vector<CameraField> fields;
    for (const SettingRow& row : kSettings) {
        if (row.classes & Bit(editor)) fields.push_back(row.field);
    }
    return fields;
}

bool HasSetting(CameraEditorClass editor, CameraField field) {
    const auto row = std::find_if(std::begin(kSettings), std::end(kSettings),
                                  [field](const SettingRow& r) { return r.field == field; });
    // The end check comes first, so a field without a row gives false instead of reading past the
    // table.
    return row != std::end(kSettings) && (row->classes & Bit(editor)) != 0;
}

SizeOptions ImageSizeOptions(int modelIndex) {
    return SizesOf(kImageSizes, modelIndex);
}

SizeOptions VideoSizeOptions(int modelIndex) {
    return SizesOf(kVideoSizes, modelIndex);
}

// Relies on the two texts of a direction having neighbouring keys, in the order of the stored
// positions 0 and 1.
std::vector<std::u16string_view> DirectionOptions(Direction direction, Language language) {
    const texts::KeyRange keys = texts::KeysOf(direction);
    return {texts::TextAt(keys.first, language), texts::TextAt(keys.first + 1, language)};
}

std::vector<std::u16string_view> SerialCharacterOptions() {
    return {std::begin(kSerialCharacters), std::end(kSerialCharacters)};
}

// Does not check that the class has the field: BeepSound gives OffOn even for a class without it,
// so HasSetting has to be asked separately.
std::optional<ChoiceList> ChoiceListOf(CameraEditorClass editor, CameraField field) {
    // Must come before the table search, whose DateFormat row holds for every class and would give
    // KJ the translated list.
    if (editor == C::CQuorvelKJMenu && field == F::DateFormat) return ChoiceList::DateFormatFixed;
    const auto row = std::find_if(std::begin(kChoices), std::end(kChoices),
                                  [field](const ChoiceRow& r) { return r.field == field; });
    if (row == std::end(kChoices)) return std::nullopt;
    return row->list;
}

std::optional<OptionTable> OptionTableOf(ChoiceList list) {
    switch (list) {
        case ChoiceList::Mode:
            return OptionTable::Mode;
        case ChoiceList::PictureNumber:
            return OptionTable::PictureNumber;
        case ChoiceList::SenseLevel:
            return OptionTable::SenseLevel;
        case ChoiceList::OnOff:
            return OptionTable::OnOff;
        case ChoiceList::OffOn:
            return OptionTable::OffOn;
        case ChoiceList::IntervalUnit:
            return OptionTable::IntervalUnit;
        case ChoiceList::DateFormat:
            return OptionTable::DateFormat;
        case ChoiceList::DateFormatFixed:
            return OptionTable::DateFormatFixed;
        // Size, serial and direction lists end here, and ChoiceTexts handles them. A new list left
        // out of both switches compiles but shows no texts.
        default:
            return std::nullopt;
    }
}

std::vector<std::u16string> ChoiceTexts(ChoiceList list, int modelIndex, Language language) {
    // Only translated tables and directions use the language; the size and serial lists below
    // ignore it.
    if (auto table = OptionTableOf(list)) return Owned(OptionTexts(*table, language));
    switch (list) {
        case ChoiceList::ImageSize:
            return Owned(ImageSizeOptions(modelIndex).texts);
        case ChoiceList::VideoSize:
            return Owned(VideoSizeOptions(modelIndex).texts);
        case ChoiceList::SerialCharacter:
            return Owned(SerialCharacterOptions());
        case ChoiceList::LongitudeDirection:
            return Owned(DirectionOptions(Direction::Longitude, language));
        case ChoiceList::LatitudeDirection:
            return Owned(DirectionOptions(Direction::Latitude, language));
        default:
            return {};
    }
}

// Finding no range means the field is no plain number, not that it is unlimited.
std::optional<NumberRange> NumberRangeOf(CameraField field) {
    const auto row = std::find_if(std::begin(kRanges), std::end(kRanges),
                                  [field](const RangeRow& r) { return r.field == field; });
    if (row == std::end(kRanges)) return std::nullopt;
    return row->range;
}

// Starts from the zeros of CameraSettings and changes what has to differ. Switches on the OffOn
// list that are not set here thus open as "Off", and the four serial characters as "0".
CameraSettings InitialSettings(int modelIndex, std::u16string_view defaultWirelessPassword) {
    const CameraEditorClass editor = CameraEditorFor(modelIndex);
    CameraSettings s;
    s.cameraMode = 0;
    // Both sizes come from the same rows as the shown lists, so the position fits them; model 14
    // opens with image size 1, "5MP".
    s.imageSize = ImageSizeOptions(modelIndex).initial;
    s.videoSize = VideoSizeOptions(modelIndex).initial;
    s.pictureNumber = 0;
    // The zero of the struct would lie below this field's range of 1 to 60.
    s.videoLengthSeconds = 10;
    s.intervalUnit = 1;  // "Min"
    // With the unit above, the interval opens at one minute.
    s.intervalValue = 1;
    s.senseLevel = 0;
    s.timeStamp = 0;        // "On"
    s.timeLapseSwitch = 1;  // "Off"
    // Position 1 is "On" in the OffOn list. Classes without the setting keep 0, as with the two
    // conditions below.
    if (HasSetting(editor, F::SidePir)) s.sidePir = 1;
    if (HasSetting(editor, F::BeepSound)) s.beepSound = 1;
    if (HasSetting(editor, F::WirelessPassword)) {
        s.wirelessPassword = std::u16string(defaultWirelessPassword);
    }
    return s;
}

}  // namespace quorvel
