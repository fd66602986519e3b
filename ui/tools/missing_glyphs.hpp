#pragma once
// Finds the texts of a dialog that some character of would be drawn as an empty box: no font
// of the system, fallbacks included, has a glyph for it.

#include <QFont>
#include <QString>
#include <vector>

namespace quorvel {

class DialogModel;
class DialogWidget;

struct MissingGlyphs {
    int id;
    QString text;
};

// Every visible text of the model (captions, field texts, list entries) in its widget's font.
std::vector<MissingGlyphs> FindMissingGlyphs(const DialogModel& model, const DialogWidget& dialog);

// Whether every character of `text` is drawn with a real glyph in `font`.
bool DrawsEveryCharacter(const QString& text, const QFont& font);

}  // namespace quorvel
