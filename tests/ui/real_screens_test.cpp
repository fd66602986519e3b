// The windows on real screens and for real people: every window fits a 1024x600 screen with a
// panel, a window too big for its screen scrolls, the focus is clearly visible on the blue,
// the toolkit's own texts follow the interface language, and a screen reader hears a name for
// every edit and list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <sstream>

#include "app/main_window_model.hpp"
#include "catalogue/language_catalogue.hpp"
#include "common/labels.hpp"
#include "common/services/message_sink.hpp"
#include "offscreen_application.hpp"
#include "run/app_state.hpp"
#include "support/languages.hpp"
#include "ui/dialog/dialog_colours.hpp"
#include "ui/dialog/dialog_units.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/platform/toolkit_translation.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "ui/tools/sample_dialogs.hpp"

namespace quorvel {
namespace {

class RealScreensTest : public ::testing::Test {
  protected:
    void SetUp() override { quorvel::testing::EnsureOffscreenApplication(); }
};

// A 1024x600 screen less a panel: the window with its title bar.
constexpr int kMaxWindowWidth = 1000;
constexpr int kMaxWindowHeight = 560;

TEST_F(RealScreensTest, EveryWindowFitsASmallScreenInEveryLanguage) {
    for (const int number : TemplateNumbers()) {
        for (const Language language : kAllLanguages) {
            SampleRun run(language, SampleModelFor(number));
            const std::unique_ptr<DialogModel> model = run.Open(number);
            ASSERT_NE(model, nullptr) << number;
            DialogWidget dialog(*model, TemplateFor(number));
            // The whole window as laid out, whether or not this screen makes it scroll.
            const QSize size = DialogUnits(dialog.font())
                                   .ToPixels(TemplateFor(number).width, TemplateFor(number).height);
            const int height = size.height() + DialogWidget::kTitleBarHeight;
            EXPECT_LE(size.width(), kMaxWindowWidth)
                << "template " << number << ", language " << language;
            EXPECT_LE(height, kMaxWindowHeight)
                << "template " << number << ", language " << language;
        }
    }
}

// A model with a button far below the others, on a layout taller than any screen.
class TallDialog : public DialogModel {
  public:
    explicit TallDialog(MessageSink& messages) : DialogModel(messages, Language::English) {
        AddControl({.id = 1000, .kind = ControlKind::Edit});
        AddControl({.id = kIdOk, .kind = ControlKind::Button, .text = u"Generate"});
    }
};

class NoMessages : public MessageSink {
  public:
    void Show(MessageKind, std::u16string_view, std::u16string_view) override {}
};

TEST_F(RealScreensTest, AWindowTallerThanTheScreenScrollsToItsButtons) {
    NoMessages messages;
    TallDialog model(messages);
    const DialogTemplate tall{.number = 1,
                              .width = 200,
                              .height = 2000,
                              .places = {{1000, {10, 10, 100, 13}}, {kIdOk, {10, 1980, 60, 14}}}};
    DialogWidget dialog(model, tall);
    dialog.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_NE(dialog.scrollArea(), nullptr);
    EXPECT_LE(dialog.height() + DialogWidget::kTitleBarHeight, screen.height());
    EXPECT_LE(dialog.width(), screen.width());

    QWidget* button = dialog.ControlWidget(kIdOk);
    button->setFocus();
    QApplication::processEvents();
    const QRect inView(button->mapTo(dialog.scrollArea()->viewport(), QPoint(0, 0)),
                       button->size());
    EXPECT_TRUE(dialog.scrollArea()->viewport()->rect().contains(inView))
        << "the focused button is scrolled into view";

    // A window that fits has no scroll area.
    TallDialog fits(messages);
    DialogWidget fitting(
        fits, DialogTemplate{.number = 2,
                             .width = 200,
                             .height = 100,
                             .places = {{1000, {10, 10, 100, 13}}, {kIdOk, {10, 80, 60, 14}}}});
    EXPECT_EQ(fitting.scrollArea(), nullptr);
}

TEST_F(RealScreensTest, TheFocusRingContrastsWithTheBlueAndWithTheControls) {
    const QPalette system = QApplication::palette();
    const struct {
        const char* what;
        QColor colour;
    } surroundings[] = {
        {"dialog background", kDialogBackground},
        {"white of an edit", Qt::white},
        {"button face", system.color(QPalette::Button)},
        {"field background", system.color(QPalette::Base)},
    };
    for (const auto& around : surroundings) {
        EXPECT_GE(ContrastRatio(kFocusRing, around.colour), 3.0) << around.what;
    }
    // The measure itself: white on this blue is too faint, black on white the most there is.
    EXPECT_LT(ContrastRatio(Qt::white, kDialogBackground), 3.0);
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
}

TEST_F(RealScreensTest, TheRingFollowsTheFocusToGenerateAndToAList) {
    constexpr int kCameraMenu = 129;
    SampleRun run(Language::English, SampleModelFor(kCameraMenu));
    const std::unique_ptr<DialogModel> model = run.Open(kCameraMenu);
    DialogWidget dialog(*model, TemplateFor(kCameraMenu));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const int id : {kIdOk, 1013}) {
        QWidget* control = dialog.ControlWidget(id);
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), control) << id;
        const FocusRing& ring = dialog.focusRing();
        EXPECT_EQ(ring.target(), control) << id;
        EXPECT_TRUE(ring.isVisible()) << id;
        const QRect around(ring.mapTo(&dialog, QPoint(0, 0)), ring.size());
        const QRect inside(control->mapTo(&dialog, QPoint(0, 0)), control->size());
        EXPECT_TRUE(around.contains(inside)) << id;
        EXPECT_GT(around.width(), inside.width()) << id;
        // The ring is drawn on the pixels just outside the control.
        const QImage image = dialog.grab().toImage();
        const QPoint edge(around.center().x(), around.top());
        EXPECT_EQ(image.pixelColor(edge), kFocusRing) << id;
    }
}

// The text of a standard button as the toolkit shows it right now.
QString CancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

TEST_F(RealScreensTest, TheToolkitSpeaksTheInterfaceLanguageAndFollowsTheChoiceAtOnce) {
    AppState app(true);  // a Chinese system, where the interface can run in Chinese
    ToolkitTranslation toolkit(app);
    EXPECT_EQ(toolkit.LoadedCode(), "");
    EXPECT_EQ(CancelText(), "Cancel");

    QLineEdit somewhere;
    const auto choose = [&](int listPosition) {
        app.SelectLanguage(listPosition);
        // Whatever the user does next is seen by the toolkit in the new language.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&somewhere, &key);
    };
    choose(PositionOf(Language::German));
    EXPECT_EQ(toolkit.LoadedCode(), "de");
    EXPECT_EQ(CancelText(), "Abbrechen");

    choose(PositionOf(Language::Chinese));
    EXPECT_EQ(toolkit.LoadedCode(), "zh_CN");
    EXPECT_EQ(CancelText(), QString::fromUtf8("取消"));

    choose(PositionOf(Language::English));
    EXPECT_EQ(toolkit.LoadedCode(), "");
    EXPECT_EQ(CancelText(), "Cancel");
}

TEST_F(RealScreensTest, EveryLanguageNamesItsToolkitTranslation) {
    EXPECT_EQ(ToolkitLanguageCode(Language::Chinese), "zh_CN");
    EXPECT_EQ(ToolkitLanguageCode(Language::English), "");
    EXPECT_EQ(ToolkitLanguageCode(Language::German), "de");
    EXPECT_EQ(ToolkitLanguageCode(Language::Russian), "ru");
    EXPECT_EQ(ToolkitLanguageCode(LanguageOfNumber(0)), "");
    EXPECT_EQ(ToolkitLanguageCode(LanguageOfNumber(16)), "");
}

std::string Unnamed(const DialogModel& model, const DialogWidget& dialog) {
    std::ostringstream out;
    for (const Control& control : model.controls()) {
        if (control.kind != ControlKind::Edit && control.kind != ControlKind::DropDown) continue;
        QWidget* widget = dialog.ControlWidget(control.id);
        if (widget == nullptr || widget->isHidden()) continue;
        if (widget->accessibleName().trimmed().isEmpty()) out << control.id << ' ';
    }
    return out.str();
}

TEST_F(RealScreensTest, EveryEditAndListHasANameFromItsLabel) {
    for (const int number : TemplateNumbers()) {
        for (const Language language : {Language::English, Language::Chinese}) {
            SampleRun run(language, SampleModelFor(number));
            const std::unique_ptr<DialogModel> model = run.Open(number);
            DialogWidget dialog(*model, TemplateFor(number));
            EXPECT_EQ(Unnamed(*model, dialog), "")
                << "template " << number << ", language " << language;
        }
    }
    // The names are the labels' texts: a setting's label, a time field's row, "Start:" and
    // the caption over it.
    constexpr int kCameraMenu = 129;
    SampleRun run(Language::English, SampleModelFor(kCameraMenu));
    const std::unique_ptr<DialogModel> model = run.Open(kCameraMenu);
    DialogWidget dialog(*model, TemplateFor(kCameraMenu));
    EXPECT_EQ(dialog.ControlWidget(1013)->accessibleName(), "Mode");
    EXPECT_EQ(dialog.ControlWidget(1017)->accessibleName(), "Timer Start: Hour");

    SampleRun main(Language::German, 1);
    const std::unique_ptr<DialogModel> window = main.Open(kMainWindowTemplate);
    DialogWidget mainWindow(*window, TemplateFor(kMainWindowTemplate));
    EXPECT_EQ(mainWindow.ControlWidget(kLanguageList)->accessibleName(),
              ToQString(LabelText(Label::SelectLanguage, Language::German)));
}

}  // namespace
}  // namespace quorvel
