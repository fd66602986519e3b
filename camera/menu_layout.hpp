#pragma once
// Where each setting of menu.dat lies, per editor class: one table that the encoder and the
// decoder both walk, so that reading can never disagree with writing.

#include <cstddef>
#include <vector>

#include "camera/camera_settings.hpp"
#include "catalogue/model_catalogue.hpp"

namespace quorvel {

enum class MenuSource {
    Field,        // a CameraSettings integer (element: the serial character)
    VideoLength,  // seconds minus 1 (field: VideoLengthSeconds)
    Interval,     // minutes as they are, seconds with bit 7 set (IntervalUnit and -Value)
    Year,         // minus 2010
    Month,
    Day,
    Hour,
    Minute,
    Second,
    Language,
    TvMode,
    Constant,       // value
    PasswordDigit,  // element: which of the four Wireless PWD digits
};

struct MenuByte {
    std::size_t position;
    MenuSource source;
    CameraField field = CameraField::CameraMode;
    int element = 0;  // serial character or password digit; the value of a Constant
};

// The bytes of a class in writing order (a later byte of the same setting repeats it);
// bytes 0..55 not named stay 0.
std::vector<MenuByte> MenuLayoutOf(CameraEditorClass editor);

}  // namespace quorvel
