// "Test e-mail account..." of both SMTP editors, driven through control ids: Generate's checks
// of the account fields first, then the account handed to the check.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/utf.hpp"
#include "run/mail_check_actions.hpp"
#include "smtp/smtp_editor.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FakeEditorEnvironment;

// Keeps a copy of each request instead of contacting a server, so a test can see both what was
// handed over and that nothing was.
class RecordedChecks : public MailCheckActions {
  public:
    void CheckAccount(const MailCheckRequest& account) override { accounts.push_back(account); }
    std::vector<MailCheckRequest> accounts;
};

// Each test runs once per editor class, taken from GetParam(). Editors are locals of the test and
// hold a context pointing at checks, a fixture member, which therefore outlives them.
class SmtpMailCheckTest : public ::testing::TestWithParam<SmtpEditorClass> {
  protected:
    std::unique_ptr<SmtpEditor> Open() {
        EditorContext ctx = env.Context();
        // Set on a local context only; env.Context() by itself carries no check, which the test
        // without one relies on.
        ctx.mailCheck = &checks;
        return std::make_unique<SmtpEditor>(ctx, GetParam());
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    static void TypeAccount(SmtpEditor& editor) {
        ASSERT_TRUE(editor.UserTypes(kSmtpServerEdit, u"smtp.example.com"));
        ASSERT_TRUE(editor.UserTypes(kSmtpPortEdit, u"587"));
        ASSERT_TRUE(editor.UserTypes(kSmtpSenderEmailEdit, u"camera@example.com"));
        ASSERT_TRUE(editor.UserTypes(kSmtpSenderPasswordEdit, u"app-password"));
        ASSERT_TRUE(editor.UserTypes(kSmtpRecipientEdit, u"me@example.org"));
    }

    FakeEditorEnvironment env;
    RecordedChecks checks;
};

TEST_P(SmtpMailCheckTest, TheAccountAsTypedGoesToTheCheck) {
    const auto editor = Open();
    EXPECT_EQ(editor->control(kSmtpTestMailButton).text, u"Test e-mail account...");
    // Manual mode without an APN: Generate would refuse it, the account check needs none.
    ASSERT_TRUE(editor->UserChooses(kSmtpModeList, 1));
    TypeAccount(*editor);
    ASSERT_TRUE(editor->UserClicks(kSmtpTestMailButton));
    EXPECT_TRUE(env.messages.shown.empty());
    ASSERT_EQ(checks.accounts.size(), 1u);
    const MailCheckRequest& account = checks.accounts[0];
    EXPECT_EQ(account.server, u"smtp.example.com");
    EXPECT_EQ(account.port, u"587");
    EXPECT_EQ(account.senderEmail, u"camera@example.com");
    EXPECT_EQ(account.senderPassword, u"app-password");
    EXPECT_EQ(account.recipientEmail, u"me@example.org");
}

TEST_P(SmtpMailCheckTest, AFieldGenerateRefusesIsShownAndFocusedAndNothingIsChecked) {
    struct Case {
        int edit;
        std::u16string_view typed;
        std::u16string_view message;
    };
    // Each case spoils one field of an otherwise good account, so only one message can be due:
    // "camera@example" has an @ but no dot in its domain, "me.example.org" has dots but no @.
    const Case cases[] = {
        {kSmtpServerEdit, u"s", u"Smtp Server"},
        {kSmtpPortEdit, u"2", u"Port"},
        {kSmtpSenderEmailEdit, u"camera@example", u"Email Error(.)"},
        {kSmtpSenderPasswordEdit, u"", u"Sender Email Password"},
        {kSmtpRecipientEdit, u"me.example.org", u"Email Error(@)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.typed));
        // A new editor per case keeps the previous bad value out. env and checks are shared, so
        // messages are cleared below, while accounts must stay empty through all cases.
        const auto editor = Open();
        TypeAccount(*editor);
        ASSERT_TRUE(editor->UserTypes(c.edit, c.typed));
        // Drops any request left from opening or typing, so the one read after the click was
        // caused by the click.
        editor->TakeFocusRequest();
        env.messages.Clear();
        // True means the button took the click, not that the account passed.
        ASSERT_TRUE(editor->UserClicks(kSmtpTestMailButton));
        ASSERT_EQ(env.messages.shown.size(), 1u);
        EXPECT_EQ(env.messages.shown[0].text, c.message);
        EXPECT_EQ(editor->TakeFocusRequest(), c.edit);
        EXPECT_TRUE(checks.accounts.empty());
    }
}

TEST_P(SmtpMailCheckTest, WithoutACheckTheButtonDoesNothing) {
    SmtpEditor editor(env.Context(), GetParam());
    // The account is complete, so silence after the click cannot be put down to a refused field.
    TypeAccount(editor);
    ASSERT_TRUE(editor.UserClicks(kSmtpTestMailButton));
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_TRUE(editor.IsRunning());
}

TEST_P(SmtpMailCheckTest, TheButtonIsLabelledInTheInterfaceLanguage) {
    // Selected before Open(), so the editor is built with German labels.
    env.app.SelectLanguage(2);  // German
    EXPECT_EQ(Open()->control(kSmtpTestMailButton).text, u"E-Mail-Konto testen...");
}

// TEST_P only defines the tests; this creates the runs, four tests for two classes making eight.
INSTANTIATE_TEST_SUITE_P(BothClasses, SmtpMailCheckTest,
                         ::testing::Values(SmtpEditorClass::CQuorvelKASmtp,
                                           SmtpEditorClass::CQuorvelKBSmtp));

}  // namespace
}  // namespace quorvel
