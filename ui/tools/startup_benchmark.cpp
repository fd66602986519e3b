// Start-up cost of the program next to a bare Qt dialog with the same controls: the time
// from launching the process to its first window painted on screen, and the process's peak
// memory. Each run is a fresh process, both kinds take turns, and the medians are compared.
//
//   quorvel-startup-benchmark [runs]      (default 21 runs of each kind)
//
// Needs a display (a real one, or xvfb-run). The program runs on a throw-away preference
// file so the user's own is never touched.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/dialog_runner.hpp"
#include "catalogue/language_catalogue.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/dialog/dialog_model.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/program_icon.hpp"
#include "ui/shell/desktop_program.hpp"
#include "ui/templates/dialog_templates.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC: the same in parent and child

long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Prints the moment the dialog's first paint is done, then closes the dialog.
class FirstPaintReporter : public QObject {
  public:
    explicit FirstPaintReporter(QDialog& dialog) : dialog_(dialog) {
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // After this paint pass has reached the screen.
            QTimer::singleShot(0, &dialog_, [this] {
                std::printf("shown %lld\n", NowNanoseconds());
                std::fflush(stdout);
                dialog_.reject();
            });
        }
        return false;
    }

  private:
    QDialog& dialog_;
    bool reported_ = false;
};

// The program's own runner, with the first window reported and closed once painted.
class ReportingRunner : public quorvel::DialogRunner {
  public:
    void RunModal(quorvel::DialogModel& model, int templateNumber) override {
        quorvel::DialogWidget dialog(model, quorvel::TemplateFor(templateNumber));
        FirstPaintReporter reporter(dialog);
        dialog.exec();
        if (model.IsRunning()) model.UserCancels();
    }
};

int RunProgram(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel Setup"));
    QApplication::setWindowIcon(ProgramIcon());
    ReportingRunner runner;
    quorvel::RunDesktopProgram(runner);
    return 0;
}

QString Q(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// The main window's controls as plain Qt widgets: no model, no template, no colours.
int RunBareDialog(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Quorvel"));
    dialog.setFixedSize(441, 205);
    const auto place = [&dialog](QWidget* widget, int x, int y, int w, int h) {
        widget->setParent(&dialog);
        widget->setGeometry(x, y, w, h);
    };
    place(new QGroupBox, 12, 8, 417, 68);
    place(new QLabel(QStringLiteral("Select Language")), 25, 21, 122, 21);
    auto* languages = new QComboBox;
    for (std::u16string_view entry : quorvel::LanguageListEntries(false)) {
        languages->addItem(Q(entry));
    }
    languages->setCurrentIndex(1);
    place(languages, 154, 21, 262, 21);
    place(new QLabel(QStringLiteral("Camera Model")), 25, 47, 122, 21);
    auto* models = new QComboBox;
    for (std::u16string_view entry : quorvel::ModelListEntries()) models->addItem(Q(entry));
    place(models, 154, 47, 262, 21);
    place(new QGroupBox, 12, 81, 417, 42);
    place(new QPushButton(QStringLiteral("Camera Setup")), 23, 91, 126, 23);
    auto* mms = new QPushButton(QStringLiteral("MMS Setup"));
    place(mms, 158, 91, 126, 23);
    auto* smtp = new QPushButton(QStringLiteral("Smtp Setup"));
    smtp->setEnabled(false);
    place(smtp, 292, 91, 126, 23);
    place(new QPushButton(QStringLiteral("Click here to get the latest updates")), 12, 133, 417,
          24);
    auto* version = new QLabel(QStringLiteral("Version:1.3.105"));
    version->setAlignment(Qt::AlignCenter);
    place(version, 117, 169, 206, 21);
    place(new QPushButton(QStringLiteral("About Setup...")), 327, 167, 102, 24);
    FirstPaintReporter reporter(dialog);
    dialog.exec();
    return 0;
}

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

// Launches this tool as a child of one kind and reads the moment its window was shown.
bool Launch(const char* self, const char* kind, Sample& sample) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string selfArg = self;
    std::string childArg = "--child";
    std::string kindArg = kind;
    char* argv[] = {selfArg.data(), childArg.data(), kindArg.data(), nullptr};

    const long long launched = NowNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    std::string output;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, n);
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return false;
    }
    long long shown = 0;
    const std::size_t at = output.find("shown ");
    if (at == std::string::npos || std::sscanf(output.c_str() + at, "shown %lld", &shown) != 1) {
        return false;
    }
    sample.milliseconds = static_cast<double>(shown - launched) / 1e6;
    sample.peakKilobytes = usage.ru_maxrss;
    return true;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int RunBenchmark(const char* self, int runs) {
    QTemporaryDir configuration;  // the program's preference file lives here
    if (!configuration.isValid()) return 1;
    setenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit().constData(), 1);

    std::vector<double> programTimes, bareTimes;
    std::vector<long> programMemory, bareMemory;
    Sample sample{};
    // One unmeasured run of each kind: the first run creates the preference file and warms
    // the file cache for both.
    for (int i = -1; i < runs; ++i) {
        for (const char* kind : {"program", "bare"}) {
            if (!Launch(self, kind, sample)) {
                std::fprintf(stderr, "the %s run failed (is there a display?)\n", kind);
                return 1;
            }
            if (i < 0) continue;
            const bool program = std::strcmp(kind, "program") == 0;
            (program ? programTimes : bareTimes).push_back(sample.milliseconds);
            (program ? programMemory : bareMemory).push_back(sample.peakKilobytes);
        }
    }
    const double programTime = Median(programTimes);
    const double bareTime = Median(bareTimes);
    const long programPeak = Median(programMemory);
    const long barePeak = Median(bareMemory);
    std::printf("runs of each kind:         %d\n", runs);
    std::printf("launch to window shown:    program %.1f ms, bare dialog %.1f ms (medians)\n",
                programTime, bareTime);
    std::printf("  fastest / slowest:       program %.1f / %.1f ms, bare %.1f / %.1f ms\n",
                *std::min_element(programTimes.begin(), programTimes.end()),
                *std::max_element(programTimes.begin(), programTimes.end()),
                *std::min_element(bareTimes.begin(), bareTimes.end()),
                *std::max_element(bareTimes.begin(), bareTimes.end()));
    std::printf("time ratio:                %.3f (target at most 1.15)\n", programTime / bareTime);
    std::printf("peak memory (ru_maxrss):   program %ld KiB, bare dialog %ld KiB (medians)\n",
                programPeak, barePeak);
    std::printf("memory ratio:              %.3f (target at most 1.20)\n",
                static_cast<double>(programPeak) / static_cast<double>(barePeak));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        if (std::strcmp(argv[2], "program") == 0) return RunProgram(childArgc, argv);
        if (std::strcmp(argv[2], "bare") == 0) return RunBareDialog(childArgc, argv);
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 1;
    self[length] = '\0';
    return RunBenchmark(self, runs);
}
