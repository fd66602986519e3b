#pragma once
// A description of each camera setting of an editor class, for reading and writing
// settings files by field name without repeating the catalogue.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/model_catalogue.hpp"
#include "camera/camera_settings.hpp"

namespace quorvel {

enum class CameraFieldKind { Choice, Number, Text };

struct CameraFieldInfo {
    CameraField field;
    std::string_view name;  // as in CameraSettings: "videoLengthSeconds"
    CameraFieldKind kind;
    std::vector<std::u16string> options;  // Choice: the English texts, position = code
    int min = 0;                          // Number: inclusive range; Choice: 0..options-1
    int max = 0;
    int maxLength = 0;  // Text: at most this many characters (0: no limit)

    // Choice and Number fields.
    int GetInt(const CameraSettings& settings) const;
    // Refuses a value outside min..max.
    bool SetInt(CameraSettings& settings, int value) const;
    // Every kind: the code or number in decimal, or the text. serialCharacters is a Text
    // field of exactly four characters "0".."9", "A".."Z" ("00A9").
    std::u16string GetText(const CameraSettings& settings) const;
    // Choice and Number take a decimal value; refuses what the field cannot hold.
    bool SetText(CameraSettings& settings, std::u16string_view text) const;
};

// The fields of a class for a model (the model decides the Image Size and Video Size lists),
// in CameraSettings order.
std::vector<CameraFieldInfo> CameraFieldsOf(CameraEditorClass editor, int modelIndex);

}  // namespace quorvel
