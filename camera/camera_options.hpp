#pragma once
// The camera option catalogue: which settings each editor class has, the option lists of
// the choices, the number ranges and the values an editor opens with. Pure lookups over
// constant data.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camera/camera_settings.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/options.hpp"

namespace quorvel {

// The fields of CameraSettings that an editor class has, in declaration order.
std::vector<CameraField> SettingsOf(CameraEditorClass editor);
bool HasSetting(CameraEditorClass editor, CameraField field);

// The fixed Image Size or Video Size texts of a model and the position it opens with.
struct SizeOptions {
    std::vector<std::u16string_view> texts;
    int initial = 0;
};
SizeOptions ImageSizeOptions(int modelIndex);
SizeOptions VideoSizeOptions(int modelIndex);

enum class Direction { Longitude, Latitude };
// Index 0 then index 1: "E", "W" and "S", "N" in English.
std::vector<std::u16string_view> DirectionOptions(Direction direction, Language language);

// "0".."9" then "A".."Z": the 36 options of each serial character.
std::vector<std::u16string_view> SerialCharacterOptions();

// The list a choice shows.
enum class ChoiceList {
    Mode,
    ImageSize,
    VideoSize,
    PictureNumber,
    SenseLevel,
    OnOff,  // Time Stamp and the Time Lapse switch: 0 is "On"
    OffOn,  // every other switch: 0 is "Off"
    IntervalUnit,
    DateFormat,
    DateFormatFixed,  // KJ: the English texts in every language
    SerialCharacter,
    LongitudeDirection,
    LatitudeDirection,
};

// The list of a choice setting in an editor class; nothing for number and text fields.
std::optional<ChoiceList> ChoiceListOf(CameraEditorClass editor, CameraField field);
// The option table behind a translated list; nothing for the fixed and per-model lists.
std::optional<OptionTable> OptionTableOf(ChoiceList list);
// The texts of a list for a model and an interface language, in code order.
std::vector<std::u16string> ChoiceTexts(ChoiceList list, int modelIndex, Language language);

// The inclusive range of a number field; nothing for choices and texts.
struct NumberRange {
    int min;
    int max;
};
std::optional<NumberRange> NumberRangeOf(CameraField field);

inline constexpr int kWirelessPasswordLength = 4;
inline constexpr int kOutputFolderLimit = 80;  // typed characters

// The values an editor of the model's class opens with, without a folder (the editor opens on
// EditorStartFolder); the Wireless PWD password comes from the program's configuration.
CameraSettings InitialSettings(int modelIndex, std::u16string_view defaultWirelessPassword);

}  // namespace quorvel
