#include "ui/platform/message_box_sink.hpp"

#include <QMessageBox>

#include "ui/platform/qt_text.hpp"
#include "ui/program_icon.hpp"

namespace quorvel {

namespace {

constexpr int kIconSize = 32;

}  // namespace

void MessageBoxSink::Show(MessageKind kind, std::u16string_view text) {
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Quorvel"));
    box.setWindowIcon(ProgramIcon());
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    if (kind == MessageKind::Brand) {
        box.setIconPixmap(ProgramIcon().pixmap(kIconSize, kIconSize));
    } else {
        box.setIcon(QMessageBox::Warning);
    }
    box.exec();
}

}  // namespace quorvel
