/*
 * Runs the mail check as a separate program and turns the lines it prints into steps. Start()
 * gives a run that has launched the program and written the request to its input; the caller then
 * polls TakeSteps() until Ended() is true. Cancel() kills the program and queues a last step, so
 * steps must be taken once more before a cancelled run counts as ended.
 */
#include "ui/platform/process_mail_check.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <string>
#include <utility>
#include <vector>

#include "common/mail_check_lines.hpp"

namespace quorvel {
namespace {

QString ProgramBesideThisOne() {
    QString name = QString::fromUtf8(kMailCheckProgramName.data(),
                                     static_cast<int>(kMailCheckProgramName.size()));
#if defined(Q_OS_WIN)
    name += QStringLiteral(".exe");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

class ProcessRun : public MailCheckRun {
  public:
    ProcessRun(const QString& program, const QStringList& arguments,
               const MailCheckRequest& request) {
        // Its errors go where the program's own go; its output is the steps.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
        // Written once it has started; the input stays open, since closing it cancels.
        const std::string text = MailCheckRequestText(request);
        process_.write(text.data(), static_cast<qint64>(text.size()));
    }

    ~ProcessRun() override {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(1000);
        }
    }

    std::vector<MailCheckStep> TakeSteps() override {
        std::vector<MailCheckStep> steps = std::exchange(pending_, {});
        // Once cancelled, output is no longer read, so no step follows the Cancelled one.
        if (cancelled_) return steps;
        buffer_ += process_.readAllStandardOutput().toStdString();
        // Output can arrive in pieces that stop within a line. After "a\nb" only "a" is parsed,
        // and "b" stays in buffer_ until its line end comes. A line that does not parse is
        // dropped.
        for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
            if (auto step = ParseMailCheckStepLine(std::string_view(buffer_).substr(0, end))) {
                steps.push_back(std::move(*step));
            }
            buffer_.erase(0, end + 1);
        }
        return steps;
    }

    bool Ended() const override {
        // A finished program may have left output unread, so its state alone does not decide. A
        // rest without a line end is ignored, since it can no longer become a step and would keep
        // the run open for good.
        return pending_.empty() && (cancelled_ || (process_.state() == QProcess::NotRunning &&
                                                   process_.bytesAvailable() == 0 &&
                                                   buffer_.find('\n') == std::string::npos));
    }

    void Cancel() override {
        if (cancelled_) return;
        cancelled_ = true;
        process_.kill();
        pending_.push_back({MailCheckReason::Cancelled, {}});
    }

  private:
    QProcess process_;
    std::string buffer_;
    std::vector<MailCheckStep> pending_;
    bool cancelled_ = false;
};

}  // namespace

ProcessMailCheck::ProcessMailCheck() : program_(ProgramBesideThisOne()) {}

ProcessMailCheck::ProcessMailCheck(QString program, QStringList arguments)
    : program_(std::move(program)), arguments_(std::move(arguments)) {}

std::unique_ptr<MailCheckRun> ProcessMailCheck::Start(const MailCheckRequest& request) {
    return std::make_unique<ProcessRun>(program_, arguments_, request);
}

}  // namespace quorvel
