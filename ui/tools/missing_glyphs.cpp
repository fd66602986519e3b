/*
 * Lays out each visible text of a dialog model in the font of its widget and reports those for
 * which the layout yields glyph 0. The model supplies the texts and the dialog the fonts, matched
 * by control id.
 */
#include "ui/tools/missing_glyphs.hpp"

#include <QGlyphRun>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

#include "common/dialog/dialog_model.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_text.hpp"

namespace quorvel {

// The layout is never drawn. Empty text has no glyph runs and so passes.
bool DrawsEveryCharacter(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Font fallback has run by now: glyph 0 is the box of a character no font has.
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::all_of(runs.begin(), runs.end(), [](const QGlyphRun& run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return std::none_of(glyphs.begin(), glyphs.end(), [](quint32 glyph) { return glyph == 0; });
    });
}

std::vector<MissingGlyphs> FindMissingGlyphs(const DialogModel& model, const DialogWidget& dialog) {
    std::vector<MissingGlyphs> missing;
    // Each text is checked on its own, so a list with two bad entries is reported twice under the
    // same id.
    const auto check = [&](int id, const std::u16string& text, const QFont& font) {
        const QString shown = ToQString(text);
        if (!DrawsEveryCharacter(shown, font)) missing.push_back({id, shown});
    };
    for (const Control& control : model.controls()) {
        const QWidget* widget = dialog.ControlWidget(control.id);
        if (widget == nullptr || !control.visible) continue;
        check(control.id, control.text, widget->font());
        for (const std::u16string& item : control.items) check(control.id, item, widget->font());
    }
    return missing;
}

}  // namespace quorvel
