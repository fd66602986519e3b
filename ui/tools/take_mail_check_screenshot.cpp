// Takes the README's screenshot of the e-mail account check: the check window after a real
// check against an SMTP server on this machine, run by the desktop program's own check.
//
//   quorvel-take-mail-check-screenshot FILE.png PORT
//
// PORT: a server on 127.0.0.1 that accepts camera@example.test with "right-password"
// (tests/mailcheck/smtp_test_server.py plain, which scripts/take-screenshots starts).

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <memory>

#include "app/mail_check_window.hpp"
#include "common/services/message_sink.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/process_mail_check.hpp"
#include "ui/templates/dialog_templates.hpp"

namespace {

class NoMessages : public quorvel::MessageSink {
  public:
    void Show(quorvel::MessageKind, std::u16string_view, std::u16string_view) override {}
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: quorvel-take-mail-check-screenshot FILE.png PORT\n", stderr);
        return 2;
    }
    quorvel::ProcessMailCheck checks;
    const QString port = QString::fromLocal8Bit(argv[2]);
    NoMessages messages;
    quorvel::MailCheckWindow window(
        messages, quorvel::Language::English,
        checks.Start({u"127.0.0.1", port.toStdU16String(), u"camera@example.test",
                      u"right-password", u"owner@example.test", false}));
    quorvel::DialogWidget dialog(window, quorvel::TemplateFor(quorvel::kMailCheckTemplate));
    dialog.show();
    QElapsedTimer clock;
    clock.start();
    // The widget polls the model at its interval; wait here until the check has ended.
    while (!window.checkEnded() && clock.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    const bool passed = window.checkEnded() && !window.steps().empty() &&
                        quorvel::PassesMailCheck(window.steps().back().reason);
    if (!passed) {
        std::fputs("quorvel-take-mail-check-screenshot: the check did not pass\n", stderr);
        return 1;
    }
    return dialog.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
