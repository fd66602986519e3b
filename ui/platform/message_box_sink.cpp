#include "ui/platform/message_box_sink.hpp"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/program_icon.hpp"

namespace quorvel {

namespace {

constexpr int kIconSize = 32;
constexpr Qt::TextInteractionFlags kSelectable =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// A rule may change fields and then speak: the windows show the fields as they are now
// before the box covers them, not only after it is dismissed.
void RenderOpenDialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<DialogWidget*>(widget);
        if (dialog != nullptr && dialog->isVisible()) dialog->RenderControls();
    }
}

}  // namespace

void MessageBoxSink::Show(MessageKind kind, std::u16string_view text, std::u16string_view detail) {
    RenderOpenDialogs();
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Quorvel"));
    box.setWindowIcon(ProgramIcon());
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    // Paths and addresses are there to be copied.
    box.setTextInteractionFlags(kSelectable);
    if (!detail.empty()) {
        box.setInformativeText(ToQString(detail));
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
            label->setTextFormat(Qt::PlainText);  // a path is never read as markup
            label->setTextInteractionFlags(kSelectable);
        }
    }
    box.setStandardButtons(QMessageBox::Ok);
    if (kind == MessageKind::Brand) {
        box.setIconPixmap(ProgramIcon().pixmap(kIconSize, kIconSize));
    } else {
        box.setIcon(QMessageBox::Warning);
    }
    box.exec();
}

}  // namespace quorvel
