#pragma once
// One control of a dialog, identified by its numeric id, as the dialog model holds it.
// The front end draws exactly this and nothing else.

#include <string>
#include <vector>

namespace quorvel {

enum class ControlKind {
    Static,    // a label
    Edit,      // a text field (number fields are edits with digitsOnly)
    DropDown,  // a drop-down list: the user picks, never types
    Button,
    GroupBox,  // a frame, with or without a caption
    List,      // a read-only list of entries, one or more lines each; nothing to choose
};

struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    std::u16string text;                // caption, or the text of an edit
    std::vector<std::u16string> items;  // drop-down entries
    int selection = -1;                 // drop-down position, -1 for none
    bool readOnly = false;
    bool enabled = true;
    bool visible = true;
    int textLimit = 0;  // at most this many UTF-16 units can be typed; 0 for no limit
    bool digitsOnly = false;
    bool masked = false;   // a password: shown as dots
    bool centred = false;  // text centred (number fields, some labels)
    // Shown in an empty edit, in grey: what the field stands for now (an Auto preset).
    std::u16string placeholder;
    // The controls whose texts name this one for a screen reader, in reading order: its
    // label, then captions such as "Start:" and "Hour". A list among them names it by its
    // current entry. Empty: the front end takes the label beside the control.
    std::vector<int> nameIds;
    // Said after those texts where one label names a row of fields (the serial number's
    // four characters are "Serial No. 1" to "Serial No. 4"); 0 for none.
    int namePosition = 0;
    // The name where no text in the window names the control (the output folder field, the
    // APN/CSD list); it replaces nameIds.
    std::u16string spokenName;
};

// Ids shared by every dialog, as in the usual dialog framework.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
// Read, in every editor: the editor's own file back from its folder. No template uses it
// for anything else.
inline constexpr int kIdRead = 1150;
// Save settings... and Open settings..., in every editor: the editor's values to a profile and
// a profile's values into the editor.
inline constexpr int kIdSaveSettings = 1151;
inline constexpr int kIdOpenSettings = 1152;

}  // namespace quorvel
