#include "ui/platform/message_box_sink.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/owner_window.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/program_icon.hpp"

namespace quorvel {

namespace {

constexpr int kIconSize = 32;
constexpr Qt::TextInteractionFlags kSelectable =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
// The title bar beside the title: the window icon, minimise, maximise and close buttons and
// the margins, generous for the common window managers and Windows.
constexpr int kTitleBarFrame = 150;

// A rule may change fields and then speak: the windows show the fields as they are now
// before the box covers them, not only after it is dismissed.
void RenderOpenDialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<DialogWidget*>(widget);
        if (dialog != nullptr && dialog->isVisible()) dialog->RenderControls();
    }
}

// QMessageBox sizes itself from its layout and ignores a minimum width; a spacer across the
// whole layout is what it cannot size away.
void KeepTitleWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

int TitleBarWidth(const QMessageBox& box) {
    // The title bar's font is the window manager's; the application's bold font is a safe
    // stand-in, as wide as or wider than the common ones.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarFrame;
}

void PrepareMessageBox(QMessageBox& box, MessageKind kind, std::u16string_view text,
                       std::u16string_view detail) {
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
    KeepTitleWhole(box);
}

void MessageBoxSink::Show(MessageKind kind, std::u16string_view text, std::u16string_view detail) {
    RenderOpenDialogs();
    QMessageBox box(OwnerWindow());
    PrepareMessageBox(box, kind, text, detail);
    box.exec();
}

}  // namespace quorvel
