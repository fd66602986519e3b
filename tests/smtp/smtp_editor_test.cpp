// The SMTP editor model driven like a user drives the dialog: through control ids.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/dialog/framework_texts.hpp"
#include "common/files/output_path.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "common/utf.hpp"
#include "messaging/carrier_database.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "smtp/smtp_editor.hpp"
#include "smtp/smtp_records.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FakeEditorEnvironment;
using testing::ReadBytes;
using testing::TempFolder;

// The two classes share most control ids but differ in some ids, limits and reactions, so many
// tests run through both.
constexpr auto KA = SmtpEditorClass::CQuorvelKASmtp;
constexpr auto KB = SmtpEditorClass::CQuorvelKBSmtp;
using Texts = std::vector<std::u16string>;

// googletest builds a new fixture for each test, so messages, language and files do not carry over
// between tests. Within a test, however, the editors opened share env and folder, which is why
// loops clear the messages or delete smtp.dat between passes.
class SmtpEditorTest : public ::testing::Test {
  protected:
    // Window texts and lists are filled at opening, so a test sets the language and the model in
    // env before it calls this.
    std::unique_ptr<SmtpEditor> Open(SmtpEditorClass editorClass) {
        return std::make_unique<SmtpEditor>(env.Context(), editorClass);
    }

    // Everything Generate checks, typed as a user types it.
    static void TypeValidAccount(SmtpEditor& editor) {
        // These are five separate changes, and each makes the editor read its fields.
        // EmptiedDailyLimitStopsEveryRead counts on that number, so a field added here changes the
        // messages it expects. A failing ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(editor.UserTypes(kSmtpServerEdit, u"smtp.example.com"));
        ASSERT_TRUE(editor.UserTypes(kSmtpPortEdit, u"25"));
        ASSERT_TRUE(editor.UserTypes(kSmtpSenderEmailEdit, u"camera@example.com"));
        ASSERT_TRUE(editor.UserTypes(kSmtpSenderPasswordEdit, u"secret"));
        ASSERT_TRUE(editor.UserTypes(kSmtpRecipientEdit, u"me@example.org"));
    }

    // The answer has to be queued before the click, because a click that finds no scripted answer
    // counts as a cancelled choice.
    void SelectFolder(SmtpEditor& editor, const std::u16string& chosen) {
        env.folders.answers.push_back(chosen);
        ASSERT_TRUE(editor.UserClicks(kSmtpSelectButton));
    }

    // Undoes the writing in reverse order: unscramble the bytes, then decode the records for the
    // given class. Either step failing gives nullopt, and tests that expect no file to be written
    // rely on that result too.
    std::optional<DecodedSmtpRecords> ReadSmtpFile(SmtpEditorClass editorClass) {
        const auto plain = UnscrambleFile(ReadBytes(folder.path() / "smtp.dat"));
        if (!plain) return std::nullopt;
        auto decoded = DecodeSmtpRecords(*plain, editorClass);
        if (!decoded) return std::nullopt;
        return *std::move(decoded);
    }

    // Keeps the order of the ids, so the result can be compared with a plain list of texts.
    static std::vector<std::u16string> TextsOf(const SmtpEditor& editor, std::vector<int> ids) {
        std::vector<std::u16string> texts;
        for (int id : ids) texts.push_back(editor.control(id).text);
        return texts;
    }

    // Stands in for what surrounds the dialog: tests set the language, the configuration, folder
    // answers and file failures here, and read the messages back from it.
    FakeEditorEnvironment env;
    TempFolder folder;
};

// One control as both classes have it. An id means nothing without its class: 1107 is the GPRS
// group box in KA but the remote control label in KB, and 1113 is the phone number field in KA but
// the status label in KB.
struct LayoutRow {
    int kaId;  // 0: not in this class
    int kbId;
    ControlKind kind;
    std::u16string_view text;  // English
};

// clang-format off
constexpr LayoutRow kLayout[] = {
    {1086, 1086, ControlKind::Static,   u"Smtp Mode"},
    {1087, 1087, ControlKind::DropDown, u""},
    {1089, 1089, ControlKind::Static,   u"Picture No./ day"},
    {1002, 1002, ControlKind::Edit,     u"0"},
    {1090, 1090, ControlKind::Static,   u"Note: 0 = Unlimited"},
    {1091, 1091, ControlKind::Static,   u"Country"},
    {1088, 1088, ControlKind::DropDown, u""},
    {1092, 1092, ControlKind::Static,   u"Operator"},
    {1093, 1093, ControlKind::DropDown, u""},
    {0,    1113, ControlKind::Static,   u"Smtp Status"},
    {0,    1114, ControlKind::DropDown, u""},
    {1132, 1107, ControlKind::Static,   u"SMS Remote Control"},
    {1135, 1115, ControlKind::DropDown, u""},
    {1085, 1085, ControlKind::Static,   u"H"},
    {1107, 1146, ControlKind::GroupBox, u"GPRS Setting"},
    {1097, 1097, ControlKind::Static,   u"APN"},
    {1003, 1003, ControlKind::Edit,     u""},
    {1098, 1098, ControlKind::Static,   u"Account"},
    {1004, 1004, ControlKind::Edit,     u""},
    {1099, 1099, ControlKind::Static,   u"Password"},
    {1005, 1005, ControlKind::Edit,     u""},
    {1104, 1104, ControlKind::GroupBox, u"Sender"},
    {1100, 1100, ControlKind::Static,   u"Smtp Server"},
    {1006, 1006, ControlKind::Edit,     u""},
    {1101, 1101, ControlKind::Static,   u"Port"},
    {1007, 1007, ControlKind::Edit,     u""},
    {1103, 1103, ControlKind::Static,   u"Sender Email"},
    {1009, 1009, ControlKind::Edit,     u""},
    {1102, 1102, ControlKind::Static,   u"Password"},
    {1008, 1008, ControlKind::Edit,     u""},
    {1105, 1105, ControlKind::GroupBox, u"Recipients"},
    {1106, 1106, ControlKind::Static,   u"Email 01"},
    {1012, 1012, ControlKind::Edit,     u""},
    {1083, 1147, ControlKind::GroupBox, u"SMS"},
    {1114, 1116, ControlKind::Static,   u"Phone No"},
    {1113, 1117, ControlKind::Edit,     u""},
    {1111, 1111, ControlKind::Button,   u"Select"},
    {1150, 1150, ControlKind::Button,   u"Read"},
    {1112, 1112, ControlKind::Button,   u"Generate"},
    {2,    2,    ControlKind::Button,   u"Exit"},
    {1151, 1151, ControlKind::Button,   u"Save settings..."},
    {1152, 1152, ControlKind::Button,   u"Open settings..."},
    {1153, 1153, ControlKind::Button,   u"Test e-mail account..."},
    {1094, 1094, ControlKind::GroupBox, u""},
    {1095, 1095, ControlKind::GroupBox, u""},
    {1096, 1096, ControlKind::GroupBox, u""},
    {1131, 1131, ControlKind::GroupBox, u""},
};
// clang-format on

TEST_F(SmtpEditorTest, ControlsOfBothClasses) {
    // The table rows are checked one by one, and the set of ids afterwards shows that the window
    // holds nothing beyond them.
    for (SmtpEditorClass editorClass : {KA, KB}) {
        SCOPED_TRACE(editorClass == KA ? "KA" : "KB");
        const auto editor = Open(editorClass);
        std::set<int> expectedIds{1017};  // the folder, whose text depends on the platform
        for (const LayoutRow& row : kLayout) {
            const int id = editorClass == KA ? row.kaId : row.kbId;
            if (id == 0) continue;
            expectedIds.insert(id);
            ASSERT_TRUE(editor->HasControl(id)) << id;
            EXPECT_EQ(editor->control(id).kind, row.kind) << id;
            EXPECT_EQ(editor->control(id).text, row.text) << id;
        }
        std::set<int> ids;
        for (const Control& c : editor->controls()) ids.insert(c.id);
        EXPECT_EQ(ids, expectedIds);
        // Before a folder is chosen the field shows the fallback used when there is no card,
        // computed here for the test's user folders.
        EXPECT_EQ(editor->control(kSmtpFolderEdit).text, NoCardFolder(testing::kTestUserFolders));
        // 0 means no default button. EnterInAFieldKeepsTheEditorOpenAndWritesNothing shows what
        // that protects.
        EXPECT_EQ(editor->defaultButton(), 0);
    }
}

TEST_F(SmtpEditorTest, EditFlagsAndLimits) {
    struct Flags {
        int id;
        int kaLimit, kbLimit;
        bool readOnly, masked, digitsOnly;
    };
    // The two classes differ in the address limits alone: 1009 and 1012 take 32 characters in KA
    // and 40 in KB. The GPRS fields 1003 to 1005 start read-only because the editor opens in Auto
    // mode.
    const Flags edits[] = {
        {1002, 0, 0, false, false, true},    {1003, 32, 32, true, false, false},
        {1004, 32, 32, true, false, false},  {1005, 32, 32, true, true, false},  // masked too
        {1006, 40, 40, false, false, false}, {1007, 10, 10, false, false, false},
        {1008, 32, 32, false, true, false},  {1009, 32, 40, false, false, false},
        {1012, 32, 40, false, false, false}, {1017, 0, 0, false, false, false},
    };
    for (SmtpEditorClass editorClass : {KA, KB}) {
        const auto editor = Open(editorClass);
        for (const Flags& f : edits) {
            SCOPED_TRACE(f.id);
            const Control& c = editor->control(f.id);
            EXPECT_EQ(c.textLimit, editorClass == KA ? f.kaLimit : f.kbLimit);
            EXPECT_EQ(c.readOnly, f.readOnly);
            EXPECT_EQ(c.masked, f.masked);
            EXPECT_EQ(c.digitsOnly, f.digitsOnly);
        }
        // The phone number field has a different id in each class, so it cannot be a row of the
        // table above.
        const Control& phone = editor->control(editorClass == KA ? 1113 : 1117);
        EXPECT_EQ(phone.textLimit, 30);
        EXPECT_FALSE(phone.masked);
    }
}

TEST_F(SmtpEditorTest, ListsAtOpening) {
    // SelectModel takes a list position, one less than the model number. The title follows the
    // model, not the class, so class KA shows "Quorvel KC" here.
    env.app.SelectModel(4);  // model 5: CQuorvelKASmtp
    const auto ka = Open(KA);
    EXPECT_EQ(ka->title(), u"Quorvel KC");
    EXPECT_EQ(ka->control(kSmtpModeList).items, (Texts{u"Auto", u"Manual"}));
    EXPECT_EQ(ka->control(kSmtpModeList).selection, 0);
    const Control& countries = ka->control(kSmtpCountryList);
    // The positions run from 0 to 41. Other tests choose countries by position, so a change in
    // this order changes what they select.
    ASSERT_EQ(countries.items.size(), 42u);
    EXPECT_EQ(countries.items.front(), u"China");
    EXPECT_EQ(countries.items[40], u"Cyprus");
    EXPECT_EQ(countries.items[41], u"Israel");  // no Cayman Islands
    EXPECT_EQ(countries.selection, 0);
    EXPECT_EQ(ka->control(kSmtpOperatorList).items, (Texts{u"China Mobile", u"China Unicom"}));
    EXPECT_EQ(ka->control(kSmtpOperatorList).selection, 0);
    const Control& remote = ka->control(1135);
    // The entries 0 to 24 stand at the position equal to their hour, and Off follows at 25, which
    // is selected at opening. Position 5 is therefore hour 5 in the file.
    ASSERT_EQ(remote.items.size(), 26u);
    EXPECT_EQ(remote.items[0], u"0");
    EXPECT_EQ(remote.items[24], u"24");
    EXPECT_EQ(remote.items[25], u"Off");
    EXPECT_EQ(remote.selection, 25);

    const auto kb = Open(KB);
    // The status list exists in KB alone and opens on its middle entry, not on Off.
    EXPECT_EQ(kb->control(1114).items, (Texts{u"Off", u"VGA", u"SMS"}));
    EXPECT_EQ(kb->control(1114).selection, 1);
    // remote still refers to a control of the KA editor, which stays alive to the end of the test.
    EXPECT_EQ(kb->control(1115).items, remote.items);
    EXPECT_EQ(kb->control(1115).selection, 25);
}

TEST_F(SmtpEditorTest, DailyLimitOfHundredOrMoreBecomesZeroAfterTheRangeMessage) {
    const auto editor = Open(KA);
    // 99 is the largest accepted number, and 100 below is the first that is refused.
    ASSERT_TRUE(editor->UserTypes(kSmtpDailyLimitEdit, u"99"));
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_EQ(editor->control(kSmtpDailyLimitEdit).text, u"99");

    for (std::u16string typed : {u"120", u"100"}) {
        env.messages.Clear();
        ASSERT_TRUE(editor->UserTypes(kSmtpDailyLimitEdit, typed));
        // Exactly one message: putting 0 into the field must not set off a second complaint.
        ASSERT_EQ(env.messages.shown.size(), 1u) << ToUtf8(typed);
        EXPECT_EQ(env.messages.shown[0].kind, MessageKind::Framework);
        EXPECT_EQ(env.messages.shown[0].text, u"Please enter a whole number between 0 and 99.");
        EXPECT_EQ(editor->control(kSmtpDailyLimitEdit).text, u"0");
    }

    // and 0 is what the file gets
    SelectFolder(*editor, folder.text());
    TypeValidAccount(*editor);
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    const auto written = ReadSmtpFile(KA);
    ASSERT_TRUE(written.has_value());
    // The reset has to reach the settings and not just the field, or the refused number could
    // still be written.
    EXPECT_EQ(written->settings.picturesPerDay, 0);
}

TEST_F(SmtpEditorTest, EmptiedDailyLimitStopsEveryRead) {
    const auto editor = Open(KB);
    SelectFolder(*editor, folder.text());
    ASSERT_TRUE(editor->UserTypes(kSmtpDailyLimitEdit, u""));
    // The failed check asks for the focus to go back to the daily limit field.
    EXPECT_EQ(editor->TakeFocusRequest(), 1002);
    TypeValidAccount(*editor);  // five more changes
    // One message comes from emptying the field and five from the fields typed afterwards, because
    // each change starts a read that fails at the daily limit.
    ASSERT_EQ(env.messages.shown.size(), 6u);
    for (const auto& shown : env.messages.shown) {
        EXPECT_EQ(shown.kind, MessageKind::Framework);
        EXPECT_EQ(shown.text, u"Please enter a whole number.");
    }

    // Nothing typed after the failure was read: Generate sees an empty server.
    env.messages.Clear();
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    EXPECT_EQ(env.messages.Texts(), Texts{u"Smtp Server"});
    // The refusal comes before any writing, so there is no smtp.dat to decode.
    EXPECT_FALSE(ReadSmtpFile(KB).has_value());

    // A number in 1002 lets the next change read everything.
    env.messages.Clear();
    // One change is enough, because a read that succeeds takes over the whole dialog. The server
    // name typed earlier, while reads were failing, thereby reaches the file.
    ASSERT_TRUE(editor->UserTypes(kSmtpDailyLimitEdit, u"7"));
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    EXPECT_EQ(env.messages.Texts(), Texts{u"SMTP configuration file has been generated"});
    const auto written = ReadSmtpFile(KB);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->settings.picturesPerDay, 7);
    EXPECT_EQ(written->settings.smtpServer, u"smtp.example.com");
}

TEST_F(SmtpEditorTest, OnlyKaReadsWhenTheRemoteControlListClosesUnchosen) {
    for (const SmtpEditorClass editorClass : {KA, KB}) {
        const auto editor = Open(editorClass);
        // The emptied limit serves as a detector: each attempt to read the fields now shows a
        // message, so counting messages counts reads. The message caused by the typing itself is
        // cleared before the list is dismissed.
        ASSERT_TRUE(editor->UserTypes(kSmtpDailyLimitEdit, u""));
        env.messages.Clear();
        // The list's id differs between the classes, so it is taken from the editor's variant.
        ASSERT_TRUE(editor->UserDismissesList(editor->variant().smsRemoteList));
        EXPECT_EQ(env.messages.shown.size(), editorClass == KA ? 1u : 0u);
        // The count must stay where it was, 1 for KA and 0 for KB, since closing the mode list
        // unchosen reads nothing in either class.
        ASSERT_TRUE(editor->UserDismissesList(kSmtpModeList));  // any other list: nothing
        EXPECT_EQ(env.messages.shown.size(), editorClass == KA ? 1u : 0u);
    }
}

TEST_F(SmtpEditorTest, ModeSwitchClearsTextsBothWays) {
    const auto editor = Open(KB);
    // The fields a mode switch empties. The phone number 1117 and the folder are left out on
    // purpose, because they must survive it.
    const std::vector<int> cleared{1012, 1009, 1008, 1006, 1007, 1003, 1004, 1005};
    const Texts empty(cleared.size());
    SelectFolder(*editor, folder.text());
    // UserTypes reports false when the control does not accept typing, so a refused edit can be
    // told from one that was taken.
    EXPECT_FALSE(editor->UserTypes(kSmtpApnEdit, u"apn"));  // read-only in Auto
    TypeValidAccount(*editor);
    ASSERT_TRUE(editor->UserTypes(1117, u"12345"));

    ASSERT_TRUE(editor->UserChooses(kSmtpModeList, 1));  // Manual
    EXPECT_EQ(TextsOf(*editor, cleared), empty);
    EXPECT_EQ(editor->control(1117).text, u"12345");
    EXPECT_EQ(editor->control(kSmtpFolderEdit).text, folder.text());
    for (int id : {1003, 1004, 1005}) EXPECT_FALSE(editor->control(id).readOnly) << id;
    // Manual mode replaces both lists by a single entry, so position 0 no longer means the first
    // country or its first operator.
    EXPECT_EQ(editor->control(kSmtpCountryList).items, Texts{u"Other"});
    EXPECT_EQ(editor->control(kSmtpCountryList).selection, 0);
    EXPECT_EQ(editor->control(kSmtpOperatorList).items, Texts{u"Other"});
    EXPECT_EQ(editor->control(kSmtpOperatorList).selection, 0);

    // These fields accept typing now. Filling them, and the account again, gives the switch back
    // to Auto something to clear.
    ASSERT_TRUE(editor->UserTypes(kSmtpApnEdit, u"internet"));
    ASSERT_TRUE(editor->UserTypes(kSmtpGprsAccountEdit, u"user"));
    ASSERT_TRUE(editor->UserTypes(kSmtpGprsPasswordEdit, u"pw"));
    TypeValidAccount(*editor);

    ASSERT_TRUE(editor->UserChooses(kSmtpModeList, 0));  // back to Auto
    EXPECT_EQ(TextsOf(*editor, cleared), empty);
    EXPECT_EQ(editor->control(1117).text, u"12345");
    for (int id : {1003, 1004, 1005}) EXPECT_TRUE(editor->control(id).readOnly) << id;
    // Returning to Auto refills the lists and selects their first entries; a choice made before
    // the switch is not restored.
    EXPECT_EQ(editor->control(kSmtpCountryList).items.size(), 42u);
    EXPECT_EQ(editor->control(kSmtpCountryList).selection, 0);
    EXPECT_EQ(editor->control(kSmtpOperatorList).items, (Texts{u"China Mobile", u"China Unicom"}));
    EXPECT_EQ(editor->control(kSmtpOperatorList).selection, 0);
    // The switches empty required fields, yet none of that may be reported before the user asks
    // for the file.
    EXPECT_TRUE(env.messages.shown.empty());

    // The cleared values are the values, not just the controls: Generate stops at the server.
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    EXPECT_EQ(env.messages.Texts(), Texts{u"Smtp Server"});
}

// A message that only names the field keeps its original text and says below it what is
// wrong and what is allowed, in the interface language.
TEST_F(SmtpEditorTest, ANamedFieldMessageExplainsItself) {
    struct Case {
        int listPosition;
        std::u16string text;
        std::u16string detail;
    };
    const Case cases[] = {
        {1, u"Smtp Server",
         u"The SMTP server is empty or too short. Enter the name or address of the mail server, "
         u"e.g. smtp.example.com."},
        {2, u"Bitte SMTP-Server eingeben",
         u"Der SMTP-Server ist leer oder zu kurz. Geben Sie den Namen oder die Adresse des "
         u"Mailservers ein, z. B. smtp.example.com."},
    };
    for (const Case& c : cases) {
        // List position 1 is English and 2 is German. The language is chosen before Open so that
        // window and message agree.
        env.app.SelectLanguage(c.listPosition);
        const auto editor = Open(KB);
        SelectFolder(*editor, folder.text());
        TypeValidAccount(*editor);
        // One character is refused as an empty name would be, which is why the explanation speaks
        // of empty or too short.
        ASSERT_TRUE(editor->UserTypes(kSmtpServerEdit, u"s"));
        env.messages.Clear();
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, c.text);
        EXPECT_EQ(env.messages.shown[0].detail, c.detail);
        EXPECT_FALSE(ReadSmtpFile(KB).has_value());
    }
}

// The sender's and the recipient's address share "Please Input Email", "Email Error(@)" and
// "Email Error(.)": the explanation names the field, and the focus goes there. The port's
// check counts characters, and so does its explanation.
TEST_F(SmtpEditorTest, ARefusalNamesItsFieldAndTakesTheFocus) {
    // One field to spoil, the text put into it, and the message and explanation expected in
    // return.
    struct Case {
        int edit;
        std::u16string_view typed;
        std::u16string_view text;
        std::u16string_view detail;
    };
    // Each address breaks one rule: "me.example.org" has a dot but no @, and "camera@example" has
    // an @ but no dot. A single letter breaks those rules as well, but the length message is the
    // one shown, so length is checked first.
    const Case cases[] = {
        {kSmtpRecipientEdit, u"me.example.org", u"Email Error(@)",
         u"Email 01: The address has no @. Enter the whole address, e.g. name@example.com."},
        {kSmtpSenderEmailEdit, u"camera@example", u"Email Error(.)",
         u"Sender Email: The address has no dot. Enter the whole address, e.g. "
         u"name@example.com."},
        {kSmtpSenderEmailEdit, u"c", u"Please Input Email",
         u"Sender Email: The address has fewer than 2 characters. Enter the whole address, e.g. "
         u"name@example.com."},
        {kSmtpRecipientEdit, u"m", u"Please Input Email",
         u"Email 01: The address has fewer than 2 characters. Enter the whole address, e.g. "
         u"name@example.com."},
        {kSmtpPortEdit, u"2", u"Port",
         u"The SMTP port has fewer than 2 characters. Enter the mail server's port, e.g. 25, 465 "
         u"or 587."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.typed));
        const auto editor = Open(KA);
        SelectFolder(*editor, folder.text());
        // Filling in a valid account first leaves the field changed next as the one possible cause
        // of the refusal.
        TypeValidAccount(*editor);
        ASSERT_TRUE(editor->UserTypes(c.edit, c.typed));
        // Throws away a focus request that may be pending from before, so that the one checked
        // below can come from Generate alone.
        editor->TakeFocusRequest();
        env.messages.Clear();
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, c.text);
        EXPECT_EQ(env.messages.shown[0].detail, c.detail);
        EXPECT_EQ(editor->TakeFocusRequest(), c.edit);
        EXPECT_FALSE(ReadSmtpFile(KA).has_value());
    }
    // In German the field is named as the German window names it.
    env.app.SelectLanguage(2);
    const auto editor = Open(KB);
    SelectFolder(*editor, folder.text());
    TypeValidAccount(*editor);
    ASSERT_TRUE(editor->UserTypes(kSmtpRecipientEdit, u"me.example.org"));
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    // The messages are not cleared after the loop, so the newest one is the one to look at.
    EXPECT_EQ(env.messages.shown.back().detail,
              std::u16string(LabelText(Label::Email01, Language::German)) +
                  u": Die Adresse enthält kein @. Geben Sie die ganze Adresse ein, z. B. "
                  u"name@example.com.");
    EXPECT_EQ(editor->TakeFocusRequest(), kSmtpRecipientEdit);
}

// A write that fails for a common cause says so in the interface language, and what to do;
// the system's English words are not shown.
TEST_F(SmtpEditorTest, AFailedWriteSaysWhyAndWhatToDoInTheInterfaceLanguage) {
    env.app.SelectLanguage(2);  // German
    const auto editor = Open(KA);
    SelectFolder(*editor, folder.text());
    TypeValidAccount(*editor);
    // The failure is scripted at the creation of the file. The cause selects the translated
    // wording, while reason holds the system's English text, which the exact comparison below
    // would catch if it were shown.
    env.files.FailAt(FileStep::Create, u"smtp.dat");
    env.files.reason = "Read-only file system";
    env.files.cause = FileCause::WriteProtected;
    env.messages.Clear();
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    const testing::ShownMessage& shown = env.messages.shown[0];
    EXPECT_EQ(shown.text, u"Dateivorgang fehlgeschlagen: " +
                              OutputPath(folder.text(), u"smtp.dat") +
                              u" (die Karte ist schreibgeschützt oder ihr Dateisystem nur lesbar)");
    // The advice is kept apart from the message, in the detail, and depends on the cause: here it
    // concerns the card's lock switch.
    EXPECT_EQ(shown.detail,
              u"Schieben Sie den Sperrschalter an der Seite der Karte weg von LOCK, "
              u"stecken Sie die Karte erneut ein und versuchen Sie es noch einmal, "
              u"oder wählen Sie einen anderen Ordner.");

    // A folder that does not exist, as the file system says it.
    env.files.Heal();
    // With the scripted failure healed, the missing folder now makes the write fail by itself.
    SelectFolder(*editor, folder.text() + u"/missing");
    env.messages.Clear();
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    // The path in the message differs from run to run, so the translated cause is searched for
    // instead of comparing the whole text.
    EXPECT_NE(env.messages.shown[0].text.find(u"(der Ordner oder die Datei existiert nicht)"),
              std::u16string::npos)
        << ToUtf8(env.messages.shown[0].text);
    EXPECT_EQ(env.messages.shown[0].detail, FileErrorAdvice(FileCause::NotFound, Language::German));
    EXPECT_EQ(env.messages.shown[0].text.find(u"No such file"), std::u16string::npos);
}

// Every smtp.dat carries the addend: with a configured one, the first file of the run says
// so under its message, and the next says nothing more.
TEST_F(SmtpEditorTest, TheFirstFileOfARunWithAConfiguredAddendSaysSo) {
    // Differs from the default 0x5C3A, which the expected note names next to it. Both values are
    // set before the editor is opened.
    env.configuration.smtpAddend = 0x188F;
    env.configuration.location = u"HKEY_CURRENT_USER\\Software\\Quorvel";
    const auto editor = Open(KB);
    SelectFolder(*editor, folder.text());
    TypeValidAccount(*editor);
    const std::u16string path = OutputPath(folder.text(), u"smtp.dat");
    // The same editor writes the same file twice. The first message has the path, a blank line and
    // the note as its detail, the second the path alone.
    for (const bool first : {true, false}) {
        env.messages.Clear();
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, u"SMTP configuration file has been generated");
        EXPECT_EQ(env.messages.shown[0].detail,
                  first ? path + u"\n\n" +
                              ConfiguredAddendWrittenNote(
                                  u"smtp.dat", {u"SmtpCheckAddend", 0x188F, 0x5C3A},
                                  env.configuration.location, Language::English)
                        : path);
    }
}

TEST_F(SmtpEditorTest, CountryChangeRefillsOperatorsOnlyInAuto) {
    const auto editor = Open(KA);
    // Each position has its own operators: United Kingdom at 3 brings eight.
    ASSERT_TRUE(editor->UserChooses(kSmtpCountryList, 3));  // United Kingdom
    const Control& operators = editor->control(kSmtpOperatorList);
    ASSERT_EQ(operators.items.size(), 8u);
    EXPECT_EQ(operators.items[0], u"Vodafone");
    EXPECT_EQ(operators.items[7], u"ASDA Mobile");
    EXPECT_EQ(operators.selection, 0);
    // Moving off the first operator makes the reset visible. The next country has one operator, so
    // position 4 would lie outside its list if the selection were kept.
    ASSERT_TRUE(editor->UserChooses(kSmtpOperatorList, 4));
    ASSERT_TRUE(editor->UserChooses(kSmtpCountryList, 41));
    EXPECT_EQ(editor->control(kSmtpOperatorList).items, Texts{u"Golan Telecom"});
    EXPECT_EQ(editor->control(kSmtpOperatorList).selection, 0);

    ASSERT_TRUE(editor->UserChooses(kSmtpModeList, 1));
    // The list has one entry in Manual mode, so position 3 does not exist and the choice is
    // refused.
    EXPECT_FALSE(editor->UserChooses(kSmtpCountryList, 3));  // only "Other" to choose
    // In Auto mode position 0 would be China and bring its operators. In Manual mode the same
    // position must leave "Other" in both lists.
    ASSERT_TRUE(editor->UserChooses(kSmtpCountryList, 0));
    EXPECT_EQ(editor->control(kSmtpCountryList).items, Texts{u"Other"});
    EXPECT_EQ(editor->control(kSmtpOperatorList).items, Texts{u"Other"});
}

TEST_F(SmtpEditorTest, ChineseOperatorNamesOnlyAtOpening) {
    // Both steps are needed: on a system that is not Chinese, list position 0 would leave the
    // interface in English.
    env.app = AppState(true);
    env.app.SelectLanguage(0);
    const auto editor = Open(KB);
    EXPECT_EQ(editor->control(kSmtpCountryList).items.front(), u"中国");
    EXPECT_EQ(editor->control(kSmtpOperatorList).items, (Texts{u"中国移动", u"中国联通"}));
    EXPECT_EQ(editor->control(kSmtpModeLabel).text, LabelText(Label::SmtpMode, Language::Chinese));

    // Going to another country and back refills the operators, and a refill uses the English names
    // even though the interface is Chinese.
    ASSERT_TRUE(editor->UserChooses(kSmtpCountryList, 1));
    ASSERT_TRUE(editor->UserChooses(kSmtpCountryList, 0));
    EXPECT_EQ(editor->control(kSmtpOperatorList).items, (Texts{u"China Mobile", u"China Unicom"}));

    // A fresh editor is opened to try the other way to a refill: switching to Manual and back.
    // "Other" is still translated, the operator names are not.
    const auto reopened = Open(KB);
    ASSERT_TRUE(reopened->UserChooses(kSmtpModeList, 1));
    EXPECT_EQ(reopened->control(kSmtpOperatorList).items,
              Texts{std::u16string(LabelText(Label::Other, Language::Chinese))});
    ASSERT_TRUE(reopened->UserChooses(kSmtpModeList, 0));
    EXPECT_EQ(reopened->control(kSmtpOperatorList).items,
              (Texts{u"China Mobile", u"China Unicom"}));
}

TEST_F(SmtpEditorTest, GenerateTakesTheListsAndThePreset) {
    env.app.SelectModel(3);  // model 4: CQuorvelKBSmtp
    const auto editor = Open(KB);
    SelectFolder(*editor, folder.text());
    ASSERT_TRUE(editor->UserTypes(kSmtpDailyLimitEdit, u"12"));
    // The country has to be chosen before the operator, because choosing a country refills the
    // operators and selects the first.
    ASSERT_TRUE(editor->UserChooses(kSmtpCountryList, 3));
    ASSERT_TRUE(editor->UserChooses(kSmtpOperatorList, 1));
    // Position 5 of the remote control list is hour 5, and position 2 of the status list is SMS;
    // both appear in the expected settings below.
    ASSERT_TRUE(editor->UserChooses(1115, 5));
    ASSERT_TRUE(editor->UserChooses(1114, 2));
    ASSERT_TRUE(editor->UserTypes(1117, u"+4471234"));
    TypeValidAccount(*editor);
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    EXPECT_EQ(env.messages.Texts(), Texts{u"SMTP configuration file has been generated"});
    // Generating does not close the editor, so the user can go on to write another file.
    EXPECT_TRUE(editor->IsRunning());
    // the GPRS fields keep showing what they showed
    EXPECT_EQ(editor->control(kSmtpApnEdit).text, u"");

    // Looked up with the positions chosen above, so the expected values follow the carrier
    // database and need no change here when it is edited.
    const auto preset = LookupGprsPreset(3, 1);
    ASSERT_TRUE(preset.has_value());
    // Fields not assigned below keep the initial values of SmtpSettings, which the decoded file
    // must match as well, since the whole structure is compared.
    SmtpSettings expected;
    expected.picturesPerDay = 12;
    expected.countrySlot = 3;
    expected.operatorIndex = 1;
    expected.apn = FromUtf8(preset->apn);
    expected.gprsAccount = FromUtf8(preset->account);
    expected.gprsPassword = FromUtf8(preset->password);
    expected.smtpServer = u"smtp.example.com";
    expected.smtpPort = u"25";
    expected.senderEmail = u"camera@example.com";
    expected.senderPassword = u"secret";
    expected.recipientEmail = u"me@example.org";
    expected.smsRemoteHour = 5;
    expected.phoneNumber = u"+4471234";
    expected.smtpStatus = kSmtpStatusSms;
    // The folder is not among the values read back from the file, so it is emptied here whatever
    // it starts with.
    expected.outputFolder.clear();
    const auto written = ReadSmtpFile(KB);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->settings, expected);
}

TEST_F(SmtpEditorTest, AutoWithoutAPublishedApnIsRefusedUntilManualValuesAreTyped) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese);
        // A new state for each pass, since whether the system is Chinese is given at construction.
        // Position 0 then means Chinese in that pass, and position 1 English in the other.
        env.app = AppState(chinese);
        env.app.SelectLanguage(chinese ? 0 : 1);
        const auto editor = Open(KA);
        SelectFolder(*editor, folder.text());
        ASSERT_TRUE(editor->UserChooses(kSmtpCountryList, 6));   // Slovenia
        ASSERT_TRUE(editor->UserChooses(kSmtpOperatorList, 3));  // izimobil: nothing published
        TypeValidAccount(*editor);
        // Clears what the previous pass left, because the comparison below expects a single
        // message.
        env.messages.Clear();
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        EXPECT_EQ(
            env.messages.Texts(),
            Texts{std::u16string(MessageText(Message::GprsPresetIncomplete,
                                             chinese ? Language::Chinese : Language::English))});
        EXPECT_TRUE(editor->IsRunning());
        // The refusal must come before the file is created, so not even an empty smtp.dat may
        // remain.
        EXPECT_TRUE(folder.FileNames().empty());

        // Manual mode with the APN typed writes the file.
        ASSERT_TRUE(editor->UserChooses(kSmtpModeList, 1));
        ASSERT_TRUE(editor->UserTypes(kSmtpApnEdit, u"internet"));
        TypeValidAccount(*editor);
        env.messages.Clear();
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        EXPECT_EQ(
            env.messages.Last(),
            MessageText(Message::SmtpGenerated, chinese ? Language::Chinese : Language::English));
        const auto written = ReadSmtpFile(KA);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->settings.apn, u"internet");
        // The next pass expects an empty folder after its refusal, and a file left over from this
        // one would make that check fail.
        std::filesystem::remove(folder.path() / "smtp.dat");
    }
    EXPECT_EQ(MessageText(Message::GprsPresetIncomplete, Language::Chinese),
              u"没有该运营商的GPRS APN。请选择手动并输入这些设置");
}

TEST_F(SmtpEditorTest, GenerateIntoAFolderThatCannotBeWritten) {
    const auto editor = Open(KA);
    // The folder is named but never created, and the editor is not expected to create it: the
    // write has to fail.
    const std::u16string missing = folder.text() + u"/missing";
    SelectFolder(*editor, missing);
    TypeValidAccount(*editor);
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    // Built without a reason, this is the fixed beginning of the message. Comparing just that part
    // leaves out the reason, which comes from the system.
    const std::u16string named =
        FileErrorMessage(OutputPath(missing, u"smtp.dat"), u"", Language::English);
    EXPECT_EQ(env.messages.Last().substr(0, named.size()), named);
    EXPECT_TRUE(editor->IsRunning());
}

// A typed folder counts at once, even while another field's check stops every read.
TEST_F(SmtpEditorTest, ATypedFolderIsWhereTheFileGoes) {
    for (const SmtpEditorClass editorClass : {KA, KB}) {
        const auto editor = Open(editorClass);
        SelectFolder(*editor, folder.text());
        TypeValidAccount(*editor);
        // A second folder, so that the old and the new destination can be told apart.
        TempFolder typed;
        // The account is typed before this line on purpose: it has already been read, so Generate
        // can still succeed although later reads stop at the empty limit.
        ASSERT_TRUE(editor->UserTypes(kSmtpDailyLimitEdit, u""));  // every read fails first
        ASSERT_TRUE(editor->UserTypes(kSmtpFolderEdit, typed.text()));
        env.messages.Clear();
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        EXPECT_EQ(typed.FileNames(), std::vector<std::string>{"smtp.dat"});
        // The folder chosen earlier must stay untouched; writing to both places would be wrong as
        // well.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "smtp.dat"));
    }
}

TEST_F(SmtpEditorTest, AnEmptyOrRelativeTypedFolderIsRefused) {
    // An empty text names no folder, and "./card" would depend on the directory the program was
    // started in.
    for (const std::u16string typed : {u"", u"./card"}) {
        env.messages.Clear();
        const auto editor = Open(KA);
        TypeValidAccount(*editor);
        ASSERT_TRUE(editor->UserTypes(kSmtpFolderEdit, typed));
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        // The expected text comes from the same check the editor is meant to apply. The exact list
        // also shows that no other message appears.
        EXPECT_EQ(env.messages.Texts(),
                  Texts{CheckTypedFolder(typed, Language::English).failure()});
        EXPECT_TRUE(editor->IsRunning());
        // Relative paths lead to the test's working directory, which is where a file or folder
        // would turn up if the typed text were used after all.
        EXPECT_FALSE(std::filesystem::exists("card"));
        EXPECT_FALSE(std::filesystem::exists("smtp.dat"));
    }
}

// Cancelling the choice keeps the folder, and the next Generate writes where it wrote before.
TEST_F(SmtpEditorTest, SelectCancelledKeepsTheFolder) {
    const auto editor = Open(KA);
    SelectFolder(*editor, folder.text());
    TypeValidAccount(*editor);
    ASSERT_TRUE(editor->UserClicks(kSmtpSelectButton));  // nothing scripted: cancelled
    // One call comes from SelectFolder and one from the cancelled click, so the choice was really
    // offered a second time.
    EXPECT_EQ(env.folders.calls, 2);
    EXPECT_EQ(editor->control(kSmtpFolderEdit).text, folder.text());
    // The field and the setting behind it are checked separately, because Generate works from the
    // setting.
    EXPECT_EQ(editor->settings().outputFolder, folder.text());
    ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"smtp.dat"});
}

// Neither class has a default button: Enter in a field must not end the editor (and with it
// the program) and lose what was typed. Exit and Escape still end it.
TEST_F(SmtpEditorTest, EnterInAFieldKeepsTheEditorOpenAndWritesNothing) {
    for (const SmtpEditorClass editorClass : {KA, KB}) {
        const auto editor = Open(editorClass);
        SelectFolder(*editor, folder.text());
        TypeValidAccount(*editor);
        editor->UserPressesEnter();
        EXPECT_TRUE(editor->IsRunning());
        EXPECT_TRUE(env.messages.shown.empty());
        EXPECT_TRUE(folder.FileNames().empty());
        // The typed values must still be there after Enter, not just the window.
        EXPECT_EQ(editor->settings().smtpServer, u"smtp.example.com");

        // Generating now shows that the editor is still usable after Enter, and Escape afterwards
        // that it can still be ended.
        ASSERT_TRUE(editor->UserClicks(kSmtpGenerateButton));
        EXPECT_EQ(env.messages.Texts(), Texts{u"SMTP configuration file has been generated"});
        editor->UserCancels();
        EXPECT_EQ(editor->end(), DialogEnd::Exit);
        // The KB pass starts with the same folder and message list, and it expects both to be
        // empty after Enter.
        std::filesystem::remove(folder.path() / "smtp.dat");
        env.messages.Clear();
    }
}

TEST_F(SmtpEditorTest, ExitAndEscapeEndAsExit) {
    const auto byButton = Open(KA);
    // The button and the Escape key must report the same end, so that a caller need not tell them
    // apart.
    ASSERT_TRUE(byButton->UserClicks(kIdCancel));
    EXPECT_EQ(byButton->end(), DialogEnd::Exit);
    const auto byEscape = Open(KB);
    byEscape->UserCancels();
    EXPECT_EQ(byEscape->end(), DialogEnd::Exit);
}

TEST_F(SmtpEditorTest, FactoryOpensTheClassOfTheModel) {
    // Position 3 is model 4, which gets the KB class. The factory takes the model from the
    // context, so the selection has to come first.
    env.app.SelectModel(3);  // model 4
    auto kb = OpenSmtpEditor(env.Context());
    EXPECT_EQ(kb->title(), u"Quorvel KB");
    // 1114 is present in both classes, as a list here and as a label in KA. The phone field 1117
    // belongs to KB alone.
    EXPECT_TRUE(kb->HasControl(1114));
    EXPECT_EQ(kb->control(1117).kind, ControlKind::Edit);

    env.app.SelectModel(2);  // model 3
    auto ka = OpenSmtpEditor(env.Context());
    EXPECT_EQ(ka->title(), u"Quorvel KA");
    EXPECT_EQ(ka->control(1135).kind, ControlKind::DropDown);
    // 1115 is the remote control list of KB, where KA uses 1135, so its absence confirms the
    // class.
    EXPECT_FALSE(ka->HasControl(1115));
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// Auto mode shows the GPRS values the chosen carrier's preset will write, as the placeholders
// of the locked fields; the fields stay empty, and Manual mode shows no preset.
TEST_F(SmtpEditorTest, AutoModeShowsThePresetOfTheChosenCarrier) {
    // Pairs each locked field with the member of GprsPreset it has to show, so one loop can
    // compare the three.
    const std::pair<int, std::string_view GprsPreset::*> fields[] = {
        {kSmtpApnEdit, &GprsPreset::apn},
        {kSmtpGprsAccountEdit, &GprsPreset::account},
        {kSmtpGprsPasswordEdit, &GprsPreset::password},
    };
    for (const SmtpEditorClass editorClass : {KA, KB}) {
        const auto editor = Open(editorClass);
        // Compares the placeholders with the database entry for the given positions. A failing
        // ASSERT inside returns from the lambda and not from the test.
        const auto expectPreset = [&](int country, int carrier) {
            SCOPED_TRACE(::testing::Message() << "country " << country << ", op " << carrier);
            const std::optional<GprsPreset> preset = LookupGprsPreset(country, carrier);
            ASSERT_TRUE(preset);
            for (const auto& [id, field] : fields) {
                // The value is widened byte by byte below, which equals a conversion from UTF-8 as
                // long as the presets are plain ASCII.
                const std::string_view value = (*preset).*field;
                EXPECT_EQ(editor->control(id).placeholder,
                          std::u16string(value.begin(), value.end()))
                    << id;
                // The preset must not get into the text itself, which would make it look like
                // something the user had typed.
                EXPECT_EQ(editor->control(id).text, u"") << id;
            }
        };
        // Right after opening, the first country and its first operator are selected, and their
        // preset has to show without any choice being made.
        expectPreset(0, 0);
        // Takes the last position from the list's size, 41 for 42 countries, so the end of the
        // database is covered too.
        const int country = static_cast<int>(editor->control(kSmtpCountryList).items.size()) - 1;
        ASSERT_TRUE(editor->UserChooses(kSmtpCountryList, country));
        // Counted after the country was chosen, because that choice replaced the operator list.
        const int carrier = static_cast<int>(editor->control(kSmtpOperatorList).items.size()) - 1;
        ASSERT_TRUE(editor->UserChooses(kSmtpOperatorList, carrier));
        expectPreset(country, carrier);

        ASSERT_TRUE(editor->UserChooses(kSmtpModeList, 1));  // Manual
        // Manual mode writes what the user types, so a placeholder left from the carrier would
        // promise values that do not reach the file.
        for (const auto& [id, field] : fields) {
            EXPECT_EQ(editor->control(id).placeholder, u"") << id;
        }
    }
}

}  // namespace
}  // namespace quorvel
