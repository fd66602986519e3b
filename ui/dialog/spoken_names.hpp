#pragma once
// What a screen reader says for each control of a dialog, worked out from the model and the
// layout so that a new control is named without a list of its own:
// - a field or list: the texts its model names it by (nameIds, a list among them by its
//   current entry, then namePosition), or its spokenName; without either, the label to its
//   left in its row, or else the one above it;
// - a button: its caption; a label or a frame: its text;
// - alike names of fields, lists and buttons shown at once are told apart by the caption of
//   the group box around each ("GPRS Setting Password", "Sender Password"); where that does
//   not part them, by their place among the alike ones in reading order ("Phone or Email 1",
//   "Phone or Email 2");
// - a description: the text right of a field or list in its row that names no control (the
//   "Note: 0 = Unlimited" beside a number, the unit "H" beside the hour list).
// The texts are taken as shown, colons included ("Timer Start: Hour"), without surrounding
// blanks.

#include <map>
#include <string>

namespace quorvel {

class DialogModel;
class LayoutTree;

struct SpokenText {
    std::u16string name;
    std::u16string description;
};

std::map<int, SpokenText> SpokenTexts(const DialogModel& model, const LayoutTree& tree);

}  // namespace quorvel
