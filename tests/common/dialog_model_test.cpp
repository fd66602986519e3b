// The dialog model on a small dialog defined here: two number fields with the program's
// range message, one with the framework's own, a text field with a limit and an extra check.
#include "common/dialog/dialog_model.hpp"

#include <gtest/gtest.h>

#include "common/dialog/framework_texts.hpp"
#include "common/messages.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::RecordingMessageSink;

// The handlers log into events, and a text change also reads the whole dialog back at once, so a
// single UserTypes call can already show a message and update the bound members.
class SampleDialog : public DialogModel {
  public:
    explicit SampleDialog(RecordingMessageSink& sink, Language language = Language::English)
        : DialogModel(sink, language) {
        SetTitle(u"Sample");
        AddControl({.id = 10, .kind = ControlKind::Edit, .digitsOnly = true, .centred = true});
        AddControl({.id = 11, .kind = ControlKind::Edit, .digitsOnly = true});
        AddControl({.id = 12, .kind = ControlKind::Edit});
        AddControl({.id = 13, .kind = ControlKind::Edit});
        AddControl(
            {.id = 20, .kind = ControlKind::DropDown, .items = {u"Off", u"On"}, .selection = 0});
        AddControl({.id = 30, .kind = ControlKind::Button, .text = u"Go"});
        AddControl({.id = kIdCancel, .kind = ControlKind::Button, .text = u"Exit"});
        // Reading takes the fields one after another and stops at the first failure: a bad value
        // in control 10 keeps 13 from being read. The range style picks who words the message, the
        // program by default or the framework.
        BindInt(10, hours, IntRange{0, 23});
        BindInt(11, limit, IntRange{0, 99, RangeStyle::Framework});
        BindText(12, folder, 8);
        // The check runs after the typed text has been taken in, so it looks at folder and not at
        // the control. The lambda holds this and therefore works on this very object.
        AddBindingCheck(12, [this]() -> Outcome<Done, ExplainedMessage> {
            if (folder == u"bad") return Failed{ExplainedMessage{u"bad folder", u"why"}};
            return {};
        });
        BindText(13, note);
        // Member initializers run before the constructor body, so this shows the starting hours of
        // 5 and limit of 0.
        ShowValues();
    }

    int hours = 5;
    int limit = 0;
    std::u16string folder = u"C:\\";
    std::u16string note;
    std::vector<std::pair<char, int>> events;

  protected:
    void OnTextChanged(int id) override {
        events.push_back({'t', id});
        ReadControls();
    }
    void OnSelectionChanged(int id) override {
        events.push_back({'s', id});
        // Entry 0 locks field 10. Control 20 starts on entry 0 without any event, so the field is
        // open until the user makes a choice.
        SetReadOnly(10, Selection(20) == 0);
    }
    void OnClicked(int id) override {
        events.push_back({'c', id});
        hours = 7;
        ShowValues();  // a change the model makes: no event
    }
};

TEST(DialogModel, ShowValuesWritesValuesAndLimits) {
    RecordingMessageSink sink;
    SampleDialog d(sink);
    EXPECT_EQ(d.control(10).text, u"5");
    EXPECT_EQ(d.control(11).text, u"0");
    EXPECT_EQ(d.control(12).text, u"C:\\");
    EXPECT_EQ(d.control(12).textLimit, 8);
    EXPECT_EQ(d.title(), u"Sample");
}

TEST(DialogModel, ReadStopsAtTheFirstFailureKeepsLaterValuesAndMovesFocus) {
    RecordingMessageSink sink;
    SampleDialog d(sink);
    d.UserTypes(13, u"typed");  // read ok: note taken in
    EXPECT_EQ(d.note, u"typed");

    d.UserTypes(10, u"24");  // out of range: brand message, value read stays, later fields not read
    d.UserTypes(13, u"later");
    // One message for each of the two inputs: the text in field 13 starts a new read that stops at
    // field 10 again, so note keeps the value from the first read.
    ASSERT_EQ(sink.shown.size(), 2u);
    EXPECT_EQ(sink.shown[0].kind, MessageKind::Brand);
    EXPECT_EQ(sink.shown[0].text, RangeMessage(0, 23, Language::English));
    EXPECT_EQ(d.hours, 24);
    EXPECT_EQ(d.note, u"typed");
    EXPECT_EQ(d.TakeFocusRequest(), 10);
    EXPECT_EQ(d.TakeFocusRequest(), std::nullopt);  // taken once
}

TEST(DialogModel, EmptiedNumberShowsTheFrameworkIntegerMessageAndKeepsTheOldValue) {
    RecordingMessageSink sink;
    SampleDialog d(sink);
    d.UserTypes(10, u"");
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].kind, MessageKind::Framework);
    EXPECT_EQ(sink.shown[0].text, u"Please enter a whole number.");
    // A text that is no number leaves the member alone, whereas an out-of-range number such as 24
    // is stored before its check fails.
    EXPECT_EQ(d.hours, 5);
    d.UserTypes(13, u"x");  // again at every later read, until the field holds a number
    EXPECT_EQ(sink.shown.size(), 2u);
    EXPECT_EQ(d.note, u"");
}

// The framework speaks the interface language; the Chinese texts are fixed word for word.
TEST(DialogModel, FrameworkMessagesAreInTheInterfaceLanguage) {
    struct Case {
        Language language;
        std::u16string notAnInteger;
        std::u16string range;
        std::u16string tooLong;
    };
    const Case cases[] = {
        {Language::Chinese, u"请输入一个整数。", u"请输入一个 0 至 99 之间的整数。",
         u"输入的字符请不要多于 8 个。"},
        {Language::English, u"Please enter a whole number.",
         u"Please enter a whole number between 0 and 99.",
         u"Please enter no more than 8 characters."},
        {Language::German, u"Bitte geben Sie eine ganze Zahl ein.",
         u"Bitte geben Sie eine ganze Zahl zwischen 0 und 99 ein.",
         u"Bitte geben Sie höchstens 8 Zeichen ein."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        RecordingMessageSink sink;
        SampleDialog d(sink, c.language);
        d.UserTypes(10, u"");
        EXPECT_EQ(sink.Last(), c.notAnInteger);
        // Field 10 has to hold a number again before field 11 can be reached, and 11 has to be
        // back in range before 12 is; otherwise the earlier message would come up again.
        d.UserTypes(10, u"5");
        d.UserTypes(11, u"120");
        EXPECT_EQ(sink.Last(), c.range);
        d.UserTypes(11, u"12");
        // 19 characters against a limit of 8. UserTypes refuses such a text, so it goes in through
        // the bound member and ShowValues.
        d.folder = u"/a/very/long/folder";
        d.ShowValues();
        EXPECT_FALSE(d.ReadControls());
        EXPECT_EQ(sink.Last(), c.tooLong);
        for (const auto& shown : sink.shown) EXPECT_EQ(shown.kind, MessageKind::Framework);
    }
}

TEST(DialogModel, FrameworkRangeLengthAndExtraChecks) {
    RecordingMessageSink sink;
    SampleDialog d(sink, Language::Chinese);
    d.UserTypes(11, u"120");
    EXPECT_EQ(sink.Last(), u"请输入一个 0 至 99 之间的整数。");
    EXPECT_EQ(d.limit, 120);
    d.UserTypes(11, u"12");
    sink.Clear();

    d.UserTypes(12, u"bad");
    EXPECT_EQ(sink.Last(), u"bad folder");
    EXPECT_EQ(sink.shown.back().detail, u"why");
    // A failed extra check is shown as the program's own message and asks for the focus just as a
    // failed range does.
    EXPECT_EQ(sink.shown.back().kind, MessageKind::Brand);
    EXPECT_EQ(d.TakeFocusRequest(), 12);

    // A text longer than its limit can only come from the program (a chosen folder).
    sink.Clear();
    d.folder = u"/a/very/long/folder";
    d.ShowValues();
    EXPECT_FALSE(d.ReadControls());
    EXPECT_EQ(sink.Last(), FrameworkTooLongText(8, Language::Chinese));
    EXPECT_EQ(sink.Last(), u"输入的字符请不要多于 8 个。");
}

TEST(DialogModel, UserInputIsRefusedWhereARealControlWouldRefuseIt) {
    RecordingMessageSink sink;
    SampleDialog d(sink);
    EXPECT_FALSE(d.UserTypes(10, u"1a"));         // digits only
    EXPECT_FALSE(d.UserTypes(12, u"123456789"));  // beyond the limit of 8
    EXPECT_FALSE(d.UserChooses(20, 2));           // no such entry
    EXPECT_FALSE(d.UserTypes(20, u"x"));          // a list cannot be typed into
    EXPECT_FALSE(d.UserTypes(99, u"x"));          // no such control
    // A refused input reaches no handler, so nothing is logged and no read takes place.
    EXPECT_TRUE(d.events.empty());

    // Entry 0 was already selected, yet choosing it again still fires the selection event that
    // sets the lock.
    EXPECT_TRUE(d.UserChooses(20, 0));  // "Off" locks field 10
    EXPECT_FALSE(d.UserTypes(10, u"3"));
    EXPECT_TRUE(d.UserChooses(20, 1));
    EXPECT_TRUE(d.UserTypes(10, u"3"));
    EXPECT_EQ(d.hours, 3);
}

TEST(DialogModel, OnlyUserActionsFireEvents) {
    RecordingMessageSink sink;
    SampleDialog d(sink);
    d.UserClicks(30);  // the handler changes values and shows them: no text event follows
    EXPECT_EQ(d.control(10).text, u"7");
    ASSERT_EQ(d.events.size(), 1u);
    EXPECT_EQ(d.events[0], std::make_pair('c', 30));
}

TEST(DialogModel, EnterWithoutDefaultButtonReadsAndEndsOnlyOnSuccess) {
    RecordingMessageSink sink;
    SampleDialog d(sink);
    // 30 is beyond 23, so the typing and the Enter both end in a failed read and the dialog keeps
    // running. With 3 in the field the read on Enter succeeds and ends it.
    d.UserTypes(10, u"30");
    d.UserPressesEnter();
    EXPECT_EQ(d.end(), DialogEnd::Running);
    d.UserTypes(10, u"3");
    d.UserPressesEnter();
    EXPECT_EQ(d.end(), DialogEnd::Ok);
    EXPECT_FALSE(d.UserTypes(13, u"after the end"));
}

TEST(DialogModel, ExitEscapeAndCloseEndAsExit) {
    RecordingMessageSink sink;
    SampleDialog byButton(sink);
    // OnClicked above has no code that ends the dialog, so the model itself does it for kIdCancel.
    byButton.UserClicks(kIdCancel);
    EXPECT_EQ(byButton.end(), DialogEnd::Exit);
    SampleDialog byEscape(sink);
    byEscape.UserCancels();
    EXPECT_EQ(byEscape.end(), DialogEnd::Exit);
}

TEST(ParseDialogInteger, AcceptsWhatTheFrameworkAccepts) {
    EXPECT_EQ(ParseDialogInteger(u"42"), 42);
    EXPECT_EQ(ParseDialogInteger(u" -7 "), -7);
    EXPECT_EQ(ParseDialogInteger(u"2147483647"), 2147483647);
    // 2147483648 does not fit a 32-bit int, so the lowest value is written as a subtraction.
    EXPECT_EQ(ParseDialogInteger(u"-2147483648"), -2147483647 - 1);
    EXPECT_FALSE(ParseDialogInteger(u""));
    EXPECT_FALSE(ParseDialogInteger(u"-"));
    EXPECT_FALSE(ParseDialogInteger(u"12a"));
    // One above the largest int; the next value is too large even for 64 bits, so parsing into a
    // wider type first would not be enough to refuse it.
    EXPECT_FALSE(ParseDialogInteger(u"2147483648"));
    EXPECT_FALSE(ParseDialogInteger(u"99999999999999999999"));
}

}  // namespace
}  // namespace quorvel
