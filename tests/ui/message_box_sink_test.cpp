// The message boxes of the desktop program: title, icon and buttons, checked on the real
// QMessageBox. Each box is answered from a timer the moment it opens, so no test blocks.
#include "ui/platform/message_box_sink.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include "widget_script_runner.hpp"

namespace quorvel {
namespace {

using testing::EnsureApplication;

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hasPixmap = false;
    int buttons = 0;
    bool ownerless = false;
    Qt::TextFormat format = Qt::AutoText;
};

// Looks at the box once it is open and presses its OK button.
SeenBox ShowAndAnswer(MessageKind kind, std::u16string_view text) {
    SeenBox seen;
    int tries = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible()) continue;
            seen = {box->windowTitle(),
                    box->text(),
                    box->icon(),
                    !box->iconPixmap().isNull(),
                    static_cast<int>(box->buttons().size()),
                    box->parentWidget() == nullptr,
                    box->textFormat()};
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (++tries > 300) {  // never wait for ever: a box that did not appear fails below
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget)) box->done(0);
            }
        }
    });
    timer.start();
    MessageBoxSink().Show(kind, text, {});
    return seen;
}

TEST(MessageBoxSink, BrandMessagesHaveTheProgramTitleIconAndOneOkButton) {
    EnsureApplication();
    const SeenBox box = ShowAndAnswer(MessageKind::Brand, u"Configuration file is generated");
    EXPECT_EQ(box.title, "Quorvel");
    EXPECT_EQ(box.text, "Configuration file is generated");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);  // the program's icon, not a system one
    EXPECT_TRUE(box.hasPixmap);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_TRUE(box.ownerless);
}

TEST(MessageBoxSink, FrameworkMessagesUseTheStandardWarningBox) {
    EnsureApplication();
    const SeenBox box = ShowAndAnswer(MessageKind::Framework, u"请输入一个整数。");
    EXPECT_EQ(box.text, QString::fromUtf8("请输入一个整数。"));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, 1);
}

TEST(MessageBoxSink, TextIsShownAsPlainText) {
    EnsureApplication();
    const SeenBox box = ShowAndAnswer(MessageKind::Brand, u"<b>C:\\a&b</b>");
    EXPECT_EQ(box.text, "<b>C:\\a&b</b>");
    EXPECT_EQ(box.format, Qt::PlainText);  // never read as markup
}

// QMessageBox sizes itself to its text; a short text must not cut the title to "Qu...el".
TEST(MessageBoxSink, ABoxIsWideEnoughForItsTitle) {
    EnsureApplication();
    for (MessageKind kind : {MessageKind::Brand, MessageKind::Framework}) {
        QMessageBox box;
        PrepareMessageBox(box, kind, u"OK", {});
        box.show();
        QApplication::processEvents();
        const int title = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
        EXPECT_GT(TitleBarWidth(box), title + 100);
        EXPECT_GE(box.width(), TitleBarWidth(box));
        box.hide();
    }
}

}  // namespace
}  // namespace quorvel
