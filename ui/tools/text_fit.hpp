#pragma once
// Finds the texts of a dialog that do not fit their controls as drawn: labels, button
// captions, frame titles, every entry of every drop-down list, and the texts of the edits.

#include <QString>
#include <vector>

namespace quorvel {

class DialogModel;
class DialogWidget;

struct TextMisfit {
    int id;
    QString text;
    int needed;     // pixels the text takes
    int available;  // pixels the control has for it
};

// Checks every visible control of the model against its widget. Edits that show the default
// output folder are left out: a path scrolls in its field.
std::vector<TextMisfit> FindTextMisfits(const DialogModel& model, const DialogWidget& dialog);

}  // namespace quorvel
