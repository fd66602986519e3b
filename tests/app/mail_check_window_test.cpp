// The window of "Test e-mail account..." over a scripted check: the steps as they arrive,
// Cancel while it runs, Close when it is done; and the question that comes before it.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "app/mail_check_flow.hpp"
#include "app/mail_check_window.hpp"
#include "scripted_dialog_runner.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::RecordingMessageSink;
using testing::ScriptedDialogRunner;
using testing::ScriptedProfileStore;

// A check whose steps the test hands out, one batch per poll.
struct ScriptedRun : public MailCheckRun {
    // With no batch left the result is empty, which stands for a poll that comes before the next
    // step is ready.
    std::vector<MailCheckStep> TakeSteps() override {
        if (batches.empty()) return {};
        std::vector<MailCheckStep> batch = std::move(batches.front());
        batches.pop_front();
        return batch;
    }
    // Queued batches hold back the end, so steps already handed in are delivered before the run
    // counts as ended.
    bool Ended() const override { return ended && batches.empty(); }
    // Stops nothing at once: the Cancelled step joins the end of the queue, so the window learns
    // of it from a later poll, after the batches that were already waiting.
    void Cancel() override {
        ++cancels;
        batches.push_back({{MailCheckReason::Cancelled, {}}});
    }

    std::deque<std::vector<MailCheckStep>> batches;
    // Stays false in the tests where a final step such as AccountUsable closes the check, which
    // shows that the window goes by the step and does not wait for Ended.
    bool ended = false;
    int cancels = 0;
};

class MailCheckWindowTest : public ::testing::Test {
  protected:
    // Keeps a plain pointer to the run before the window takes ownership of it. The pointer is
    // good only while that window exists, so a test must hold the window for as long as it uses
    // run.
    MailCheckWindow Open(Language language = Language::English) {
        auto owned = std::make_unique<ScriptedRun>();
        run = owned.get();
        return MailCheckWindow(messages, language, std::move(owned));
    }

    RecordingMessageSink messages;
    ScriptedRun* run = nullptr;
};

TEST_F(MailCheckWindowTest, ShowsEachStepAsItArrivesThenOffersClose) {
    MailCheckWindow window = Open();
    // Three batches for three polls. The texts checked before the first poll show that opening the
    // window takes no steps yet.
    run->batches = {{{MailCheckReason::NameResolved, "192.0.2.7"}},
                    {{MailCheckReason::Connected, "587"}, {MailCheckReason::StartTls, ""}},
                    {{MailCheckReason::LoginAccepted, "235 2.7.0 Accepted"},
                     {MailCheckReason::AccountUsable, ""}}};
    EXPECT_EQ(window.control(kMailCheckStatus).text, u"Checking...");
    EXPECT_FALSE(window.control(kMailCheckClose).enabled);
    EXPECT_GT(window.pollInterval().count(), 0);

    EXPECT_TRUE(window.Poll());
    EXPECT_EQ(window.control(kMailCheckSteps).items,
              std::vector<std::u16string>{u"Server name found: 192.0.2.7"});
    EXPECT_FALSE(window.checkEnded());
    window.Poll();
    window.Poll();
    // Five steps make six lines. The address and the port go into the sentence of their step, the
    // server's reply gets an indented line of its own, and an empty detail adds nothing.
    EXPECT_EQ(
        window.control(kMailCheckSteps).items,
        (std::vector<std::u16string>{u"Server name found: 192.0.2.7", u"Connected on port 587",
                                     u"Connection encrypted (STARTTLS)", u"Login accepted",
                                     u"    235 2.7.0 Accepted", u"The account is usable"}));
    EXPECT_TRUE(window.checkEnded());
    EXPECT_EQ(window.control(kMailCheckStatus).text,
              u"The check passed: the account sends from this computer.");
    EXPECT_FALSE(window.control(kMailCheckCancel).enabled);
    EXPECT_TRUE(window.control(kMailCheckClose).enabled);
    // The default button moves to Close because Cancel is disabled by now, so Enter has an enabled
    // button to act on.
    EXPECT_EQ(window.defaultButton(), kMailCheckClose);
    EXPECT_TRUE(window.UserClicks(kMailCheckClose));
    EXPECT_FALSE(window.IsRunning());
    // Closing after the end must not cancel a check that is already over, unlike Escape during a
    // running one.
    EXPECT_EQ(run->cancels, 0);
}

TEST_F(MailCheckWindowTest, ARefusedLoginShowsTheServersReplyInTheInterfaceLanguage) {
    MailCheckWindow window = Open(Language::German);
    // A single refusal is enough for the failed status. Only the program's own sentence is
    // translated; the server's reply is shown as it came.
    run->batches = {{{MailCheckReason::LoginRefused, "535 5.7.8 Invalid credentials"}}};
    window.Poll();
    EXPECT_EQ(window.control(kMailCheckSteps).items,
              (std::vector<std::u16string>{u"Der Server hat die Anmeldung abgelehnt",
                                           u"    535 5.7.8 Invalid credentials"}));
    EXPECT_EQ(window.control(kMailCheckStatus).text, u"Die Prüfung ist fehlgeschlagen.");
    EXPECT_EQ(window.title(), u"E-Mail-Konto testen");
}

TEST_F(MailCheckWindowTest, CancelEndsTheCheckAndTheWindowStaysToSaySo) {
    MailCheckWindow window = Open();
    run->batches = {{{MailCheckReason::NameResolved, "127.0.0.1"}}};
    window.Poll();
    ASSERT_TRUE(window.UserClicks(kMailCheckCancel));
    EXPECT_EQ(run->cancels, 1);
    // The Cancelled step is still in the queue after the click, and this poll brings it into the
    // window. Only then is the check over, and the window keeps running so the user can read the
    // result.
    window.Poll();
    EXPECT_TRUE(window.checkEnded());
    EXPECT_EQ(window.steps().back().reason, MailCheckReason::Cancelled);
    EXPECT_EQ(window.control(kMailCheckStatus).text, u"The check did not pass.");
    EXPECT_TRUE(window.IsRunning());
}

TEST_F(MailCheckWindowTest, EscapeWhileItRunsCancelsAndCloses) {
    MailCheckWindow window = Open();
    // No poll follows: the window closes without waiting for the Cancelled step. The run can still
    // be read because closing ends the dialog but does not destroy the window object.
    window.UserCancels();
    EXPECT_EQ(run->cancels, 1);
    EXPECT_FALSE(window.IsRunning());
}

TEST_F(MailCheckWindowTest, ACheckThatEndsWithoutItsLastStepCouldNotRun) {
    MailCheckWindow window = Open();
    run->ended = true;  // the program was missing, or ended early
    // The poll finds no steps and an ended run, so the window adds the CheckUnavailable step
    // itself. Close, disabled until a check is over, thereby becomes usable.
    window.Poll();
    ASSERT_EQ(window.steps().size(), 1u);
    EXPECT_EQ(window.steps()[0].reason, MailCheckReason::CheckUnavailable);
    EXPECT_TRUE(window.control(kMailCheckClose).enabled);
}

// The flow: the question decides whether a test e-mail is sent, then the window runs.
class RecordingChecks : public MailAccountCheck {
  public:
    // Keeps a copy of the request for the test and returns a run whose only batch is the final
    // step, so one poll completes the check.
    std::unique_ptr<MailCheckRun> Start(const MailCheckRequest& request) override {
        requests.push_back(request);
        auto run = std::make_unique<ScriptedRun>();
        run->batches = {{{MailCheckReason::AccountUsable, {}}}};
        return run;
    }
    std::vector<MailCheckRequest> requests;
};

TEST(MailCheckFlow, AsksWhetherToSendATestMailThenShowsTheWindow) {
    // Both answers must lead to a check; the answer changes only the sendTestMail flag of the
    // request. Everything is built anew in each round, so the counts of 1 below hold for both.
    for (const bool send : {true, false}) {
        AppState app;
        RecordingMessageSink messages;
        ScriptedProfileStore questions;
        ScriptedDialogRunner runner;
        RecordingChecks checks;
        questions.answers = {send};
        // The poll has to come before the click, since Close is enabled only once the final step
        // has arrived.
        runner.actions = {[](DialogModel& window) { window.Poll(); },
                          ScriptedDialogRunner::Click(kMailCheckClose)};
        MailCheckFlow flow({app, messages, questions, runner, checks});
        flow.CheckAccount(
            {u"smtp.example.com", u"587", u"cam@example.com", u"pw", u"me@example.org"});
        ASSERT_EQ(questions.questions.size(), 1u);
        // The question must name the recipient, so that the user knows where a test e-mail would
        // go before agreeing to it.
        EXPECT_NE(questions.questions[0].find(u"me@example.org"), std::u16string::npos);
        ASSERT_EQ(checks.requests.size(), 1u);
        EXPECT_EQ(checks.requests[0].sendTestMail, send);
        ASSERT_EQ(runner.shown.size(), 1u);
        EXPECT_EQ(runner.shown[0].templateNumber, kMailCheckTemplate);
        EXPECT_TRUE(runner.actions.empty());  // closed with Close, not by running out
    }
}

}  // namespace
}  // namespace quorvel
