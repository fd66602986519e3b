// "Test e-mail account..." of the KB2 SMTP editor against a real SMTP server on this machine,
// through the desktop program's own check (quorvel-mail-check run by QProcess): the steps as
// the window shows them, a refusal in the interface language, the time limit, and Cancel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <functional>

#include "app/mail_check_flow.hpp"
#include "app/mail_check_window.hpp"
#include "common/services/dialog_runner.hpp"
#include "common/utf.hpp"
#include "offscreen_application.hpp"
#include "smtp/smtp_editor.hpp"
#include "support/fakes.hpp"
#include "ui/platform/process_mail_check.hpp"

#if defined(QUORVEL_MAIL_CHECK_PATH)

namespace quorvel {
namespace {

using namespace quorvel::testing;

// smtp_test_server.py of the given kind, on a free port of 127.0.0.1, for the test's length.
class LocalSmtpServer {
  public:
    // Starts the script and waits up to 10 s for its one line, "READY" and the port. A constructor
    // cannot end the test, so on failure the port stays empty and each test asserts on that before
    // it goes on.
    explicit LocalSmtpServer(const QString& kind) {
        // Standard output carries the ready line, so the script's errors go to the test's own
        // error stream, where they can be read.
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral(QUORVEL_SYSTEM_PYTHON),
                      {QStringLiteral(QUORVEL_SMTP_TEST_SERVER), kind});
        if (!server_.waitForStarted(5000)) return;
        QElapsedTimer clock;
        clock.start();
        while (!server_.canReadLine() && clock.elapsed() < 10000) server_.waitForReadyRead(100);
        // A line "READY 40123" splits into two parts and gives port 40123; after a timeout the
        // line is empty or incomplete and the port is not set.
        const QList<QByteArray> ready = server_.readLine().trimmed().split(' ');
        if (ready.size() == 2 && ready[0] == "READY") port_ = QString::fromUtf8(ready[1]);
        if (port_.isEmpty()) {
            ADD_FAILURE() << "the test server did not start: "
                          << server_.errorString().toStdString() << " " << server_.state();
        }
    }
    // Closing the script's standard input gives it an end of file to stop on. If it still runs
    // after 5 s it is killed, and the last wait collects it before the QProcess goes.
    ~LocalSmtpServer() {
        server_.closeWriteChannel();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(1000);
    }
    const QString& port() const { return port_; }

  private:
    QProcess server_;
    QString port_;
};

// Runs the check window as the desktop program's event loop would, polling at its interval;
// act() is called at each poll and may click. Closes the window once the check has ended.
class PollingRunner : public DialogRunner {
  public:
    void RunModal(DialogModel& model, int templateNumber) override {
        ASSERT_EQ(templateNumber, kMailCheckTemplate);
        // A cast to a reference throws when the model is of another type, so no null check
        // follows.
        auto& window = dynamic_cast<MailCheckWindow&>(model);
        QElapsedTimer clock;
        clock.start();
        while (!window.checkEnded() && clock.elapsed() < 40000) {
            // QProcess takes in output and exit through the event loop, which the sleep below
            // blocks, so events are handled in each round before the poll.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(static_cast<unsigned long>(window.pollInterval().count()));
            window.Poll();
            // Called after Poll, so it sees the newest steps. The time it gets comes from the same
            // clock as `seconds`, so a test can subtract one from the other.
            if (act) act(window, clock.elapsed());
        }
        seconds = static_cast<double>(clock.elapsed()) / 1000;
        // The results are copied out before the window closes, because the tests read them when
        // the window is no longer there.
        steps = window.steps();
        lines = window.control(kMailCheckSteps).items;
        status = window.control(kMailCheckStatus).text;
        window.UserClicks(kMailCheckClose);
    }

    std::function<void(MailCheckWindow&, qint64 elapsed)> act;
    std::vector<MailCheckStep> steps;
    std::vector<std::u16string> lines;
    std::u16string status;
    double seconds = 0;
};

class MailCheckGuiTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureOffscreenApplication(); }

    // The KB2's editor (KB class) with the account typed, and its Test button clicked.
    void CheckAccount(const QString& port, std::u16string_view password, bool sendTest) {
        // The context keeps a plain pointer to the flow, so the flow is declared before the editor
        // and outlives it.
        MailCheckFlow flow({env.app, env.messages, env.profiles, runner, checks});
        EditorContext ctx = env.Context();
        ctx.mailCheck = &flow;
        SmtpEditor editor(ctx, SmtpEditorClass::CQuorvelKBSmtp);
        // An ASSERT in this helper leaves only the helper, not the test; the tests then fail on
        // the steps the runner never recorded.
        ASSERT_TRUE(editor.UserTypes(kSmtpServerEdit, u"127.0.0.1"));
        ASSERT_TRUE(editor.UserTypes(kSmtpPortEdit, port.toStdU16String()));
        ASSERT_TRUE(editor.UserTypes(kSmtpSenderEmailEdit, u"camera@example.test"));
        ASSERT_TRUE(editor.UserTypes(kSmtpSenderPasswordEdit, password));
        ASSERT_TRUE(editor.UserTypes(kSmtpRecipientEdit, u"owner@example.test"));
        // The answer must be in place before the click, because the whole check runs inside it.
        env.profiles.answers = {sendTest};
        ASSERT_TRUE(editor.UserClicks(kSmtpTestMailButton));
        EXPECT_TRUE(env.messages.shown.empty());
    }
    std::vector<MailCheckReason> Reasons() const {
        std::vector<MailCheckReason> reasons;
        for (const MailCheckStep& step : runner.steps) reasons.push_back(step.reason);
        return reasons;
    }

    FakeEditorEnvironment env;
    ProcessMailCheck checks{QStringLiteral(QUORVEL_MAIL_CHECK_PATH), {}};
    PollingRunner runner;
};

TEST_F(MailCheckGuiTest, EachStepThenLoginAccepted) {
    LocalSmtpServer server(QStringLiteral("plain"));
    ASSERT_FALSE(server.port().isEmpty());
    CheckAccount(server.port(), u"right-password", false);
    EXPECT_EQ(Reasons(), (std::vector<MailCheckReason>{
                             MailCheckReason::NameResolved, MailCheckReason::Connected,
                             MailCheckReason::NoEncryption, MailCheckReason::LoginAccepted,
                             MailCheckReason::AccountUsable}));
    ASSERT_GE(runner.lines.size(), 5u);
    // The lines stand in the order of the steps: index 1 is Connected and index 3 is
    // LoginAccepted.
    EXPECT_EQ(runner.lines[1], u"Connected on port " + server.port().toStdU16String());
    EXPECT_EQ(runner.lines[3], u"Login accepted");
    EXPECT_EQ(runner.status, u"The check passed: the account sends from this computer.");
    // The password typed into the editor must not turn up in any line the window shows.
    for (const std::u16string& line : runner.lines) {
        EXPECT_EQ(line.find(u"right-password"), std::u16string::npos);
    }
}

TEST_F(MailCheckGuiTest, AWrongPasswordShowsTheServersRefusalInGerman) {
    // Chosen before CheckAccount, which builds the context, the editor and the window's texts.
    env.app.SelectLanguage(2);  // German
    LocalSmtpServer server(QStringLiteral("plain"));
    ASSERT_FALSE(server.port().isEmpty());
    CheckAccount(server.port(), u"wrong-password", false);
    ASSERT_FALSE(runner.steps.empty());
    EXPECT_EQ(runner.steps.back().reason, MailCheckReason::LoginRefused);
    ASSERT_GE(runner.lines.size(), 2u);
    // The refusal is the last line but one, since the server's own reply stands beneath it.
    EXPECT_EQ(runner.lines[runner.lines.size() - 2], u"Der Server hat die Anmeldung abgelehnt");
    // Seven characters are four blanks of indent and the reply code; 535 is SMTP's code for
    // rejected credentials. The words after it are left open.
    EXPECT_EQ(runner.lines.back().substr(0, 7), u"    535");
    EXPECT_EQ(runner.status, u"Die Prüfung ist fehlgeschlagen.");
}

TEST_F(MailCheckGuiTest, AServerThatNeverAnswersEndsWithinTheTimeLimit) {
    LocalSmtpServer server(QStringLiteral("silent"));
    ASSERT_FALSE(server.port().isEmpty());
    CheckAccount(server.port(), u"right-password", false);
    ASSERT_FALSE(runner.steps.empty());
    EXPECT_EQ(runner.steps.back().reason, MailCheckReason::TimedOut);
    // Well under the 40 s at which the runner gives up, so the check has to end by its own limit.
    EXPECT_LT(runner.seconds, 20.0);
}

TEST_F(MailCheckGuiTest, CancelEndsAWaitingCheckAtOnce) {
    LocalSmtpServer server(QStringLiteral("silent"));
    ASSERT_FALSE(server.port().isEmpty());
    // -1 means not cancelled yet; it lets act() click Cancel once only and shows afterwards
    // whether it clicked at all.
    qint64 cancelledAt = -1;
    runner.act = [&](MailCheckWindow& window, qint64 elapsed) {
        // Once connected the check waits for a greeting that never comes.
        if (cancelledAt < 0 && !window.steps().empty() &&
            window.steps().back().reason == MailCheckReason::Connected) {
            cancelledAt = elapsed;
            window.UserClicks(kMailCheckCancel);
        }
    };
    CheckAccount(server.port(), u"right-password", false);
    // This also guards the next line: Cancel is clicked only when there is a step, so back() has
    // one to return.
    ASSERT_GE(cancelledAt, 0);
    EXPECT_EQ(runner.steps.back().reason, MailCheckReason::Cancelled);
    // Both times are brought to milliseconds: a cancel at 1200 and an end at 1.5 s leave 300,
    // under the limit of 1000.
    EXPECT_LT(runner.seconds * 1000 - static_cast<double>(cancelledAt), 1000.0);
}

}  // namespace
}  // namespace quorvel

#endif
