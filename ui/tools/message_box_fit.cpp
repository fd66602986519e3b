/*
 * Measures a laid-out message box against its title, the room on the screen and its two text
 * labels, and collects a sentence for each misfit. The checks are independent, so one box can
 * yield several sentences. The box must be shown first, because hidden labels are passed over.
 */
#include "ui/tools/message_box_fit.hpp"

#include <QLabel>
#include <QMessageBox>

#include "ui/platform/message_box_sink.hpp"

namespace quorvel {

namespace {

// A label cuts its text when the wrapped text needs more room than the label has: a word
// wider than the label, or more lines than its height.
bool LabelCutsItsText(const QLabel& label) {
    if (!label.isVisible() || label.text().isEmpty()) return false;
    const QRect room = label.contentsRect();
    const int margins = label.width() - room.width();
    return label.minimumSizeHint().width() > label.width() ||
           label.heightForWidth(label.width()) > label.height() + margins;
}

}  // namespace

std::vector<QString> FindMessageBoxMisfits(const QMessageBox& box, QSize maxSize,
                                           int titleBarHeight) {
    std::vector<QString> misfits;
    if (box.width() < TitleBarWidth(box)) {
        misfits.push_back(QStringLiteral("the title needs %1 pixels, the box is %2 wide")
                              .arg(TitleBarWidth(box))
                              .arg(box.width()));
    }
    // Only the height grows by the title bar: with room for 560 and a bar of 30, a box 530 high
    // fits and one of 531 does not.
    const int height = box.height() + titleBarHeight;
    if (box.width() > maxSize.width() || height > maxSize.height()) {
        misfits.push_back(QStringLiteral("the box is %1 x %2 pixels with its title bar")
                              .arg(box.width())
                              .arg(height));
    }
    // Qt's own object names for the two texts; a box without informative text has no second label,
    // hence the null check.
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        const auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
        if (label != nullptr && LabelCutsItsText(*label)) {
            misfits.push_back(QStringLiteral("%1 cuts its text").arg(QString::fromLatin1(name)));
        }
    }
    return misfits;
}

}  // namespace quorvel
