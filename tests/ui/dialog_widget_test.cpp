// The generic Qt dialog layer over a small dialog model: what the user does reaches the model
// by control id, what the model holds is drawn after every event, and nothing the program
// changes itself ever counts as a user event.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/dialog/dialog_model.hpp"
#include "offscreen_application.hpp"
#include "support/fakes.hpp"
#include "ui/dialog/dialog_colours.hpp"
#include "ui/dialog/dialog_widget.hpp"

namespace quorvel {
namespace {

using quorvel::testing::RecordingMessageSink;

// Sends synthetic mouse and keyboard input to a DialogWidget and checks the result on both sides,
// in the Qt widgets and in the model behind them. ProbeModel and ProbeLayout describe the same
// small dialog, joined by the ids below, and the fixture's Open() builds the model, then the
// widget over it, and shows it. The model's handlers log an event before they act on it. Tests
// compare the complete log, so a missing event, an extra one or a wrong order fails just as a
// wrong value does.
enum ProbeId {
    kLabel = 10,
    kName = 11,      // text, at most 5 characters
    kNumber = 12,    // digits only, centred, bound to 0..50
    kList = 13,      // drop-down
    kFixed = 14,     // read-only
    kSecret = 15,    // masked
    kHidden = 16,    // not visible
    kDisabled = 17,  // disabled
    kFill = 20,      // the model changes other controls itself
    kLongText = 21,  // the model puts a text longer than its limit into kName
    kFrame = 30,
};

// The defaulted comparison lets a test check a whole vector of events with one EXPECT_EQ.
struct Event {
    char what;  // 't' text changed, 's' selection changed, 'd' list dismissed, 'c' clicked,
                // 'o' OK, 'x' cancel
    int id;
    bool operator==(const Event&) const = default;
};

// Clicks on kFill and kLongText make the model change its own controls from inside a handler,
// which is how the tests tell program changes from user input. OnOk and OnCancel pass on to
// DialogModel only when the options say so; otherwise the event is logged and the dialog keeps
// running.
class ProbeModel : public DialogModel {
  public:
    struct Options {
        // 0 means that no button is the default.
        int defaultButton = kIdOk;
        bool okEnds = false;     // the framework's OK: a good read ends the dialog
        bool cancelEnds = true;  // Escape and the close box end the dialog
    };

    ProbeModel(MessageSink& messages, Options options)
        : DialogModel(messages, Language::English), options_(options) {
        SetTitle(u"Probe window");
        AddControl({.id = kFrame, .kind = ControlKind::GroupBox, .text = u"Group"});
        AddControl({.id = kLabel, .kind = ControlKind::Static, .text = u"Name"});
        AddControl({.id = kName, .kind = ControlKind::Edit, .text = u"abc", .textLimit = 5});
        AddControl({.id = kNumber,
                    .kind = ControlKind::Edit,
                    .text = u"7",
                    .digitsOnly = true,
                    .centred = true});
        AddControl({.id = kList,
                    .kind = ControlKind::DropDown,
                    .items = {u"One", u"Two"},
                    .selection = 0});
        AddControl({.id = kFixed, .kind = ControlKind::Edit, .text = u"fixed", .readOnly = true});
        AddControl({.id = kSecret, .kind = ControlKind::Edit, .text = u"pw", .masked = true});
        AddControl(
            {.id = kHidden, .kind = ControlKind::Static, .text = u"hidden", .visible = false});
        AddControl({.id = kDisabled, .kind = ControlKind::DropDown, .enabled = false});
        AddControl({.id = kFill, .kind = ControlKind::Button, .text = u"Fill"});
        AddControl({.id = kLongText, .kind = ControlKind::Button, .text = u"Long"});
        AddControl({.id = kIdOk, .kind = ControlKind::Button, .text = u"Generate"});
        AddControl({.id = kIdCancel, .kind = ControlKind::Button, .text = u"Exit"});
        // The range does not stop the value from being stored: typing 72 leaves number at 72, as
        // NumberFieldsTakeDigitsOnly expects, while the read itself fails and reports a message.
        BindInt(kNumber, number, IntRange{0, 50});
        SetDefaultButton(options.defaultButton);
    }

    std::vector<Event> events;
    int number = 7;

  protected:
    // Reading after each change of kNumber makes a bad value fail at the very key that produced
    // it, with no OK needed. The log entry comes first, so it is there whether or not the read
    // succeeds.
    void OnTextChanged(int id) override {
        events.push_back({'t', id});
        if (id == kNumber) ReadControls();
    }
    void OnSelectionChanged(int id) override { events.push_back({'s', id}); }
    void OnListDismissed(int id) override { events.push_back({'d', id}); }
    void OnClicked(int id) override {
        events.push_back({'c', id});
        if (id == kFill) {
            SetText(kName, u"fill");
            // The selection is zero-based, so 2 picks "Gamma". Both the list and the selection
            // change here, yet neither may come back as an 's' event.
            SetItems(kList, {u"Alpha", u"Beta", u"Gamma"}, 2);
            SetReadOnly(kNumber, true);
            SetEnabled(kDisabled, true);
            SetTitle(u"Filled");
        } else if (id == kLongText) {
            // Nine characters against a limit of five, so a field that applied its limit to
            // program text would cut it.
            SetText(kName, u"123456789");
        }
    }
    void OnOk() override {
        events.push_back({'o', kIdOk});
        // Without the call to the base the dialog cannot end as Ok, which is how a button such as
        // Generate leaves its window open.
        if (options_.okEnds) DialogModel::OnOk();
    }
    void OnCancel() override {
        events.push_back({'x', kIdCancel});
        if (options_.cancelEnds) DialogModel::OnCancel();
    }

  private:
    Options options_;
};

// The rows are given by y: kName and kNumber share 12, kList and kFixed share 28, and so on down
// to the buttons at 120. kList stands before kNumber in the list on purpose, so the Tab test can
// tell position order (kName, kNumber, kList) from list order.
DialogTemplate ProbeLayout() {
    return DialogTemplate{
        .number = 999,
        .width = 200,
        .height = 150,
        .places = {{kFrame, {2, 2, 196, 110}},
                   {kLabel, {6, 12, 40, 12}},
                   {kName, {50, 12, 60, 12}},
                   {kList, {50, 28, 60, 12}},  // before the number field: Tab follows this
                   {kNumber, {120, 12, 30, 12}},
                   {kFixed, {120, 28, 60, 12}},
                   {kSecret, {50, 44, 60, 12}},
                   {kHidden, {120, 44, 60, 12}},
                   {kDisabled, {50, 60, 60, 12}},
                   {kFill, {6, 80, 40, 14}},
                   {kLongText, {50, 80, 40, 14}},
                   {kIdOk, {50, 120, 50, 14}},
                   {kIdCancel, {110, 120, 50, 14}}},
    };
}

class DialogWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override { quorvel::testing::EnsureOffscreenApplication(); }

    // Each test calls this first and once. Focus and keyboard handling depend on an active window,
    // so it waits until Qt reports the window active before any input is sent.
    void Open(ProbeModel::Options options = {}) {
        model = std::make_unique<ProbeModel>(messages, options);
        dialog = std::make_unique<DialogWidget>(*model, layout);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // qobject_cast gives null both for an id without a widget and for a widget of another class,
    // so this checks the control's kind as well. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    template <typename Widget>
    Widget* At(int id) {
        auto* widget = qobject_cast<Widget*>(dialog->ControlWidget(id));
        EXPECT_NE(widget, nullptr) << "control " << id;
        return widget;
    }

    // Members are destroyed in reverse order, so the widget goes before the model and layout it
    // was built from, and the model before its message sink. Keep this order.
    RecordingMessageSink messages;
    DialogTemplate layout = ProbeLayout();
    std::unique_ptr<ProbeModel> model;
    std::unique_ptr<DialogWidget> dialog;
};

TEST_F(DialogWidgetTest, DrawsEveryControlAsTheModelHoldsIt) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Probe window"));
    EXPECT_FALSE(dialog->windowIcon().isNull());
    // Equal minimum and maximum sizes are how a fixed-size window shows itself in Qt.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "a dialog cannot be resized";
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);

    EXPECT_EQ(At<QGroupBox>(kFrame)->title(), QStringLiteral("Group"));
    EXPECT_EQ(At<QLabel>(kLabel)->text(), QStringLiteral("Name"));
    EXPECT_EQ(At<QLineEdit>(kName)->text(), QStringLiteral("abc"));
    EXPECT_EQ(At<QLineEdit>(kName)->maxLength(), 5);
    // alignment() also carries vertical flags; the mask leaves only the horizontal part to
    // compare.
    EXPECT_EQ(At<QLineEdit>(kNumber)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_NE(At<QLineEdit>(kNumber)->validator(), nullptr);
    EXPECT_TRUE(At<QLineEdit>(kFixed)->isReadOnly());
    EXPECT_EQ(At<QLineEdit>(kSecret)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(At<QLineEdit>(kName)->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(At<QLabel>(kHidden)->isVisible());
    EXPECT_FALSE(At<QComboBox>(kDisabled)->isEnabled());
    EXPECT_EQ(At<QComboBox>(kList)->count(), 2);
    EXPECT_EQ(At<QComboBox>(kList)->currentText(), QStringLiteral("One"));
    EXPECT_TRUE(At<QPushButton>(kIdOk)->isDefault());
    EXPECT_FALSE(At<QPushButton>(kIdCancel)->isDefault());
    EXPECT_TRUE(model->events.empty()) << "opening fires no event";
}

TEST_F(DialogWidgetTest, ModelChangesAreDrawnWithoutFiringEvents) {
    Open();
    QTest::mouseClick(At<QPushButton>(kFill), Qt::LeftButton);

    // One click, one event: the new text, items, selection and states set by the handler reach the
    // widgets without being reported back as user changes.
    EXPECT_EQ(model->events, (std::vector<Event>{{'c', kFill}}));
    EXPECT_EQ(At<QLineEdit>(kName)->text(), QStringLiteral("fill"));
    QComboBox* list = At<QComboBox>(kList);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Alpha"));
    EXPECT_EQ(list->currentText(), QStringLiteral("Gamma"));
    EXPECT_TRUE(At<QLineEdit>(kNumber)->isReadOnly());
    EXPECT_TRUE(At<QComboBox>(kDisabled)->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Filled"));
}

// A chosen folder can be longer than what may be typed: the field shows all of it, and the
// control's limit never cuts it behind the model's back.
TEST_F(DialogWidgetTest, TextLongerThanItsLimitIsShownWhole) {
    Open();
    At<QPushButton>(kLongText)->click();
    // QLineEdit cuts text to its maxLength, which would leave "12345" here. Widget and model must
    // both hold all nine characters, and no 't' event may follow.
    EXPECT_EQ(At<QLineEdit>(kName)->text(), QStringLiteral("123456789"));
    EXPECT_EQ(model->control(kName).text, u"123456789");
    EXPECT_EQ(model->events, (std::vector<Event>{{'c', kLongText}}));
}

// A text the program puts into a field (Read, Default, a chosen folder) shows its start; a
// typed one keeps the cursor where the typing is.
TEST_F(DialogWidgetTest, TextThatTheProgramPutsShowsItsStart) {
    Open();
    QLineEdit* name = At<QLineEdit>(kName);
    // QLineEdit::setText leaves the cursor at the end, so position 0 has to be set by the dialog
    // layer.
    EXPECT_EQ(name->cursorPosition(), 0) << "the opening text";
    At<QPushButton>(kLongText)->setFocus();  // as a click or the keyboard leaves it
    At<QPushButton>(kLongText)->click();
    EXPECT_EQ(name->cursorPosition(), 0);

    name->setFocus();
    name->end(false);
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), QStringLiteral("12345678"));
    // Deleting from the end of nine characters leaves eight and the cursor at 8. A redraw that
    // treated this typed text like program text would send the cursor back to 0. The text is still
    // above the limit of five and must not be cut by the edit.
    EXPECT_EQ(name->cursorPosition(), 8);
}

TEST_F(DialogWidgetTest, TypingReachesTheModelKeyByKey) {
    Open();
    QLineEdit* name = At<QLineEdit>(kName);
    name->setFocus();
    name->end(false);
    // "abc" has room for two more, so x and y are taken and z is refused. That gives two text
    // events, not three.
    QTest::keyClicks(name, QStringLiteral("xyz"));  // the fifth character is the last

    EXPECT_EQ(model->control(kName).text, u"abcxy");
    EXPECT_EQ(name->text(), QStringLiteral("abcxy"));
    EXPECT_EQ(model->events, (std::vector<Event>{{'t', kName}, {'t', kName}}));
}

TEST_F(DialogWidgetTest, NumberFieldsTakeDigitsOnly) {
    Open();
    QLineEdit* number = At<QLineEdit>(kNumber);
    number->setFocus();
    number->end(false);
    // The validator refuses both keys, so the text does not change and the model hears nothing.
    QTest::keyClicks(number, QStringLiteral("a-"));
    EXPECT_EQ(model->control(kNumber).text, u"7");
    EXPECT_TRUE(model->events.empty());

    // "7" becomes "72". The digit filter doesn't know the range of 0 to 50; that is checked only
    // when the model reads the field.
    QTest::keyClicks(number, QStringLiteral("2"));
    EXPECT_EQ(model->control(kNumber).text, u"72");
    EXPECT_EQ(model->number, 72);
}

TEST_F(DialogWidgetTest, FailedReadPutsFocusOnTheFieldWithItsTextSelected) {
    Open();
    // Focus starts on another field, and the key below is sent straight to the number field. Focus
    // found there afterwards therefore comes from the failed read, not from the typing.
    At<QLineEdit>(kName)->setFocus();
    QLineEdit* number = At<QLineEdit>(kNumber);
    number->end(false);
    QTest::keyClicks(number, QStringLiteral("9"));  // 79: outside 0..50

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(dialog->focusWidget(), number);
    EXPECT_EQ(number->selectedText(), QStringLiteral("79"));
}

TEST_F(DialogWidgetTest, ChoosingFromAListReachesTheModel) {
    Open();
    QComboBox* list = At<QComboBox>(kList);
    list->setFocus();
    // On a closed list the arrow key selects at once, moving from item 0 to item 1 with a single
    // event.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(model->control(kList).selection, 1);
    EXPECT_EQ(model->events, (std::vector<Event>{{'s', kList}}));
}

TEST_F(DialogWidgetTest, ChoosingFromTheOpenListIsAChoiceNotADismissal) {
    Open();
    QComboBox* list = At<QComboBox>(kList);
    list->showPopup();
    // In the open list Down only moves the highlight; Return makes the choice and closes the list.
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    // Lets pending events run before the log is compared, so a dismissal reported late, after the
    // list has closed, would still be caught.
    QApplication::processEvents();
    EXPECT_EQ(model->events, (std::vector<Event>{{'s', kList}}));
    EXPECT_EQ(model->control(kList).selection, 1);
}

TEST_F(DialogWidgetTest, ListClosedWithoutAChoiceIsReported) {
    Open();
    QComboBox* list = At<QComboBox>(kList);
    list->showPopup();
    // The key goes to the popup's view, not to the dialog. The single 'd' event shows that Escape
    // did not also reach the model as a cancel.
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(model->events, (std::vector<Event>{{'d', kList}}));
    EXPECT_TRUE(dialog->isVisible()) << "Escape in the open list only closes the list";
}

// The Tab key goes row by row, left to right, whatever order the model built its controls in
// or the template lists them; it passes over read-only and disabled fields, and stops at a
// field again once it can be changed.
TEST_F(DialogWidgetTest, TabFollowsTheRowsAndPassesOverFieldsThatTakeNoInput) {
    Open();
    // Puts focus on one control, presses Tab there and returns where focus lands, so each step is
    // checked independently of the one before.
    const auto tabFrom = [this](QWidget* from) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab);
        return dialog->focusWidget();
    };
    EXPECT_EQ(tabFrom(At<QLineEdit>(kName)), At<QLineEdit>(kNumber));
    EXPECT_EQ(tabFrom(At<QLineEdit>(kNumber)), At<QComboBox>(kList));
    EXPECT_EQ(tabFrom(At<QComboBox>(kList)), At<QLineEdit>(kSecret)) << "kFixed is read-only";
    EXPECT_EQ(tabFrom(At<QLineEdit>(kSecret)), At<QPushButton>(kFill)) << "kDisabled";

    At<QPushButton>(kFill)->click();  // kNumber read-only, kDisabled enabled
    // kNumber is now passed over, so Tab goes from kName straight to the next row; kDisabled now
    // takes input and is the stop after kSecret.
    EXPECT_EQ(tabFrom(At<QLineEdit>(kName)), At<QComboBox>(kList));
    EXPECT_EQ(tabFrom(At<QLineEdit>(kSecret)), At<QComboBox>(kDisabled));
}

TEST_F(DialogWidgetTest, EscapeEndsAsExitAndClosesTheWindow) {
    Open();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // The key has to travel through OnCancel to DialogModel, which sets the end; the widget then
    // closes and reports Rejected.
    EXPECT_EQ(model->end(), DialogEnd::Exit);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(DialogWidgetTest, CloseBoxEndsAsExit) {
    Open();
    // close() returns true only if the window accepted the request, here because the model ended.
    EXPECT_TRUE(dialog->close());
    EXPECT_EQ(model->end(), DialogEnd::Exit);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DialogWidgetTest, WindowStaysWhileTheModelKeepsRunning) {
    Open({.cancelEnds = false});
    // The model logs the cancel but does not end, so the close request is refused. Both ways out,
    // the close box and Escape, must ask the model, hence two 'x' events.
    EXPECT_FALSE(dialog->close());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(model->events, (std::vector<Event>{{'x', kIdCancel}, {'x', kIdCancel}}));
}

TEST_F(DialogWidgetTest, EnterInAFieldPressesTheDefaultButton) {
    Open();
    QLineEdit* name = At<QLineEdit>(kName);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    // The default button has the id kIdOk, so pressing it arrives as OnOk and not as a plain
    // click. okEnds is false here, so the window stays.
    EXPECT_EQ(model->events, (std::vector<Event>{{'o', kIdOk}}));
    EXPECT_TRUE(dialog->isVisible()) << "Generate keeps the dialog open";
}

TEST_F(DialogWidgetTest, EnterOnAButtonPressesThatButton) {
    Open();
    QPushButton* fill = At<QPushButton>(kFill);
    fill->setFocus();
    QTest::keyClick(fill, Qt::Key_Return);
    // The focused button takes Enter ahead of the default one: the log holds a click on kFill and
    // no 'o'.
    EXPECT_EQ(model->events, (std::vector<Event>{{'c', kFill}}));
}

// Without a default button Enter is the framework's OK: a good read ends the dialog as Ok.
TEST_F(DialogWidgetTest, EnterWithoutDefaultButtonEndsAsOk) {
    Open({.defaultButton = 0, .okEnds = true});
    QLineEdit* name = At<QLineEdit>(kName);
    name->setFocus();
    // The keypad sends Key_Enter while the main key sends Key_Return, so this covers the second
    // code. kNumber still holds 7, within 0 to 50, so the read succeeds and the dialog can end.
    QTest::keyClick(name, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(model->end(), DialogEnd::Ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(DialogWidgetTest, ExitButtonClosesTheWindow) {
    Open();
    At<QPushButton>(kIdCancel)->click();
    EXPECT_EQ(model->end(), DialogEnd::Exit);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(DialogWidgetTest, StaticTextsAndReadOnlyFieldsAreWhiteOnTheBlue) {
    Open();
    // Fields that take input, buttons and lists must keep the application's own colours, so those
    // are the reference below.
    const QPalette system = QApplication::palette();
    const QColor blue(111, 153, 224);
    const QColor white(255, 255, 255);
    EXPECT_EQ(dialog->palette().color(QPalette::Window), blue);
    EXPECT_TRUE(dialog->autoFillBackground());
    EXPECT_EQ(At<QLabel>(kLabel)->palette().color(QPalette::WindowText), white);

    QLineEdit* fixed = At<QLineEdit>(kFixed);
    EXPECT_EQ(fixed->palette().color(QPalette::Text), white);
    EXPECT_EQ(fixed->palette().color(QPalette::Base), blue);

    QLineEdit* name = At<QLineEdit>(kName);
    EXPECT_EQ(name->palette().color(QPalette::Text), system.color(QPalette::Text));
    EXPECT_EQ(name->palette().color(QPalette::Base), system.color(QPalette::Base));
    EXPECT_EQ(At<QPushButton>(kFill)->palette().color(QPalette::ButtonText),
              system.color(QPalette::ButtonText));
    EXPECT_EQ(At<QComboBox>(kList)->palette().color(QPalette::Text), system.color(QPalette::Text));

    // A field that becomes read-only takes the static look; the grab shows it painted so.
    At<QPushButton>(kFill)->click();
    // kFill made kNumber read-only after the window was shown, so its colours have to follow the
    // state on redraw, not just at creation.
    EXPECT_EQ(At<QLineEdit>(kNumber)->palette().color(QPalette::Base), blue);
    const QImage shot = dialog->grab().toImage();
    // The bottom left corner is bare background: the frame ends at y 112 of 150, and the buttons
    // below it start at x 50.
    EXPECT_EQ(shot.pixelColor(2, shot.height() - 2), blue);
}

}  // namespace
}  // namespace quorvel
