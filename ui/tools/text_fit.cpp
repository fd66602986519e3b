#include "ui/tools/text_fit.hpp"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include "common/dialog/dialog_model.hpp"
#include "common/files/user_folders.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/tools/sample_dialogs.hpp"

namespace quorvel {

namespace {

// QLineEdit keeps this many pixels free on both sides of its text, inside its contents.
constexpr int kLineEditTextMargin = 2;
// The combo box label is drawn one pixel inside its edit field on each side.
constexpr int kComboLabelInset = 1;

int TextWidth(const QWidget& widget, const QString& text) {
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

int LabelRoom(const QLabel& label) {
    return label.contentsRect().width();
}

// What the style adds around a caption: the text may take the rest of the button.
int ButtonRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features =
        button.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QSize frame =
        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), &button);
    return button.width() - frame.width();
}

int ComboRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = true;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    return field.width() - 2 * kComboLabelInset;
}

int EditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin;
}

// The viewport less the item's text margins on both sides.
int ListRoom(const QListWidget& list) {
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.viewport()->width() - 2 * margin;
}

void Check(std::vector<TextMisfit>& misfits, int id, const QString& text, int needed,
           int available) {
    if (needed > available) misfits.push_back({id, text, needed, available});
}

}  // namespace

std::vector<TextMisfit> FindTextMisfits(const DialogModel& model, const DialogWidget& dialog) {
    std::vector<TextMisfit> misfits;
    // The folder an editor opens on is the user's, as long as it is: the field scrolls.
    const std::u16string defaultFolder = NoCardFolder(SampleUserFolders());
    for (const Control& control : model.controls()) {
        const QWidget* widget = dialog.ControlWidget(control.id);
        if (widget == nullptr || !control.visible) continue;
        const QString text = ToQString(control.text);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A text of several lines: each line across, and the lines down.
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (const QString& line : lines) {
                Check(misfits, control.id, line, TextWidth(*label, line), LabelRoom(*label));
            }
            if (lines.size() > 1) {
                const QFontMetrics metrics(label->font());
                Check(misfits, control.id, text,
                      metrics.lineSpacing() * (static_cast<int>(lines.size()) - 1) +
                          metrics.height(),
                      label->contentsRect().height());
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            Check(misfits, control.id, text, TextWidth(*button, text), ButtonRoom(*button));
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            if (!text.isEmpty()) {
                Check(misfits, control.id, text, frame->minimumSizeHint().width(), frame->width());
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (const std::u16string& item : control.items) {
                const QString entry = ToQString(item);
                Check(misfits, control.id, entry, TextWidth(*combo, entry), ComboRoom(*combo));
            }
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            // Each line of an entry on its own; the list scrolls, but a sample should not.
            for (const std::u16string& item : control.items) {
                for (const QString& line : ToQString(item).split(QLatin1Char('\n'))) {
                    Check(misfits, control.id, line, TextWidth(*list, line), ListRoom(*list));
                }
            }
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            if (control.text == defaultFolder) continue;
            // A masked field shows one dot per character.
            const QString shown = edit->displayText();
            Check(misfits, control.id, shown, TextWidth(*edit, shown), EditRoom(*edit));
        }
    }
    return misfits;
}

}  // namespace quorvel
