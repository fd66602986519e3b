// A window hands its icon to the desktop once: until its native window is made it holds an
// empty stand-in, and once shown it holds the program icon at every size, as before. A window
// over another keeps Qt's own way, and no control of the window under it becomes native.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QWindow>

#include "offscreen_application.hpp"
#include "ui/dialog/window_icon.hpp"
#include "ui/program_icon.hpp"

namespace {

using quorvel::SetWindowIconOnce;

// Whether the icon shows the program icon's own pictures at every size it has.
bool ShowsProgramIcon(const QIcon& icon) {
    const QIcon program = ProgramIcon();
    if (icon.availableSizes() != program.availableSizes()) return false;
    for (const QSize& size : program.availableSizes()) {
        if (icon.pixmap(size).cacheKey() != program.pixmap(size).cacheKey()) return false;
    }
    return true;
}

TEST(WindowIcon, StandsInEmptyUntilTheWindowIsMadeThenHoldsTheProgramIcon) {
    quorvel::testing::EnsureOffscreenApplication();
    QDialog window;
    auto* label = new QLabel(QStringLiteral("Name"), &window);
    SetWindowIconOnce(window, ProgramIcon());

    EXPECT_TRUE(ShowsProgramIcon(window.windowIcon()));
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_FALSE(window.windowHandle()->icon().isNull())
        << "else it falls back to the application's";
    EXPECT_TRUE(window.windowHandle()->icon().availableSizes().isEmpty());
    EXPECT_TRUE(window.windowHandle()->icon().pixmap(16).isNull());

    window.show();
    EXPECT_TRUE(ShowsProgramIcon(window.windowHandle()->icon()));
    EXPECT_TRUE(ShowsProgramIcon(window.windowIcon()));
    EXPECT_FALSE(label->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(label->internalWinId(), 0U) << "a control stays drawn inside the window";
}

TEST(WindowIcon, AWindowOverAnotherLeavesTheControlsUnderItAlone) {
    quorvel::testing::EnsureOffscreenApplication();
    QDialog under;
    auto* label = new QLabel(QStringLiteral("Name"), &under);
    under.show();
    QDialog over(&under);
    SetWindowIconOnce(over, ProgramIcon());
    over.show();

    EXPECT_TRUE(ShowsProgramIcon(over.windowHandle()->icon()));
    EXPECT_FALSE(label->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(label->internalWinId(), 0U);
    EXPECT_EQ(over.windowHandle()->transientParent(), under.windowHandle());
}

}  // namespace
