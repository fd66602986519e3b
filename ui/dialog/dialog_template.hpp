#pragma once
// Where each control of a dialog sits. Layout only: the kinds, texts and flags of the controls
// come from the dialog's model and are matched to a place by control id.

#include <string_view>
#include <vector>

namespace quorvel {

// A rectangle in dialog units: a horizontal unit is a quarter of the dialog font's average
// character width, a vertical unit an eighth of its line height, so a layout grows with the
// font instead of clipping its texts.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlPlace {
    int id = 0;
    DialogRect rect;
};

// Punctuation of the layout that belongs to no control and is the same in every language:
// the ":" between hours and minutes.
struct LayoutText {
    DialogRect rect;
    std::u16string_view text;
};

struct DialogTemplate {
    int number = 0;
    int width = 0;  // dialog units; the dialog cannot be resized
    int height = 0;
    std::vector<ControlPlace> places;
    std::vector<LayoutText> texts;
    // Plain frames that group controls but are no control of the dialog.
    std::vector<DialogRect> frames;

    // The place of a control id, or nullptr when the layout has none.
    const ControlPlace* Find(int id) const;
};

}  // namespace quorvel
