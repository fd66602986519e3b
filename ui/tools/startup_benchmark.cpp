// Start-up cost of the program next to bare Qt dialogs with the same controls:
//  - launch to main window: the time from launching the process to its first window painted,
//    and the process's peak memory;
//  - press to editor: the time from pressing a setup button to the editor's first paint, for
//    the largest editor of each button, next to a bare dialog with as many controls.
// Each run is a fresh process, the kinds take turns, and the medians are compared.
//
//   quorvel-startup-benchmark [runs]      (default 21 runs of each kind)
//   quorvel-startup-benchmark --largest   the model of each button's largest editor
//
// Needs a display (a real one, or xvfb-run). The program runs on a throw-away preference
// file so the user's own is never touched. A child that does not report its first paint in
// time fails the benchmark.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/model_catalogue.hpp"
#include "common/utf.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "ui/tools/benchmark/benchmark_children.hpp"
#include "ui/tools/benchmark/first_paint.hpp"

extern char** environ;

namespace {

using quorvel::SetupChoice;

constexpr int kChildTimeoutMilliseconds = 60000;

struct ChildOutput {
    std::string text;
    long peakKilobytes = 0;
};

// Reads the child's output until it exits; kills it when it takes longer than the timeout.
std::optional<ChildOutput> Collect(pid_t pid, int pipeFd) {
    ChildOutput result;
    const long long deadline = MonotonicNanoseconds() + kChildTimeoutMilliseconds * 1000000LL;
    bool timedOut = false;
    for (;;) {
        const long long left = (deadline - MonotonicNanoseconds()) / 1000000;
        if (left <= 0) {
            timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd wait{pipeFd, POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[256];
        const ssize_t n = read(pipeFd, buffer, sizeof buffer);
        if (n <= 0) break;
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFd);
    int status = 0;
    rusage usage{};
    const bool reaped = wait4(pid, &status, 0, &usage) == pid;
    if (timedOut || !reaped || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    result.peakKilobytes = usage.ru_maxrss;
    return result;
}

// Launches this tool as a child with the arguments; gives its output and the launch moment.
std::optional<ChildOutput> Launch(const char* self, std::vector<std::string> arguments,
                                  long long& launched) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    arguments.insert(arguments.begin(), {self, "--child"});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    launched = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    return Collect(pid, pipeFds[0]);
}

std::optional<long long> Moment(const std::string& output, const char* what) {
    const std::string key = std::string(what) + " ";
    const std::size_t at = output.find(key);
    long long moment = 0;
    if (at == std::string::npos ||
        std::sscanf(output.c_str() + at + key.size(), "%lld", &moment) != 1) {
        return std::nullopt;
    }
    return moment;
}

std::optional<ControlCounts> Counts(const std::string& output) {
    const std::size_t at = output.find("controls ");
    ControlCounts c;
    if (at == std::string::npos ||
        std::sscanf(output.c_str() + at, "controls %d %d %d %d %d", &c.statics, &c.edits,
                    &c.lists, &c.buttons, &c.groups) != 5) {
        return std::nullopt;
    }
    return c;
}

int Total(const ControlCounts& c) {
    return c.statics + c.edits + c.lists + c.buttons + c.groups;
}

struct Series {
    std::vector<double> milliseconds;
    std::vector<long> peakKilobytes;
};

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The model whose editor for the button has the most controls in its layout.
int LargestEditorModel(SetupChoice choice) {
    int best = 1;
    std::size_t bestSize = 0;
    for (int model = 1; model <= quorvel::kModelCount; ++model) {
        int templateNumber = 0;
        if (choice == SetupChoice::Camera) {
            templateNumber = quorvel::DialogTemplateOf(quorvel::CameraEditorFor(model));
        } else if (choice == SetupChoice::Mms && quorvel::IsMmsAvailable(model)) {
            templateNumber = quorvel::DialogTemplateOf(quorvel::MmsEditorFor(model));
        } else if (choice == SetupChoice::Smtp && quorvel::IsSmtpAvailable(model)) {
            templateNumber = quorvel::DialogTemplateOf(quorvel::SmtpEditorFor(model));
        }
        if (templateNumber == 0) continue;
        const std::size_t size = quorvel::TemplateFor(templateNumber).places.size();
        if (size > bestSize) {
            best = model;
            bestSize = size;
        }
    }
    return best;
}

struct EditorKind {
    SetupChoice choice;
    const char* argument;
    const char* button;
    int model = 1;
    ControlCounts counts;
    Series program;
    Series bare;
};

bool Failed(const char* kind) {
    std::fprintf(stderr,
                 "the %s run did not report its first paint (is there a display?)\n", kind);
    return false;
}

// One launch of the program and of the bare dialog: launch to window shown.
bool MeasureStartUp(const char* self, bool measured, Series& program, Series& bare) {
    for (auto [kind, series] : {std::pair{"program", &program}, std::pair{"bare", &bare}}) {
        long long launched = 0;
        const auto output = Launch(self, {kind}, launched);
        const auto shown = output ? Moment(output->text, "shown") : std::nullopt;
        if (!shown) return Failed(kind);
        if (!measured) continue;
        series->milliseconds.push_back(static_cast<double>(*shown - launched) / 1e6);
        series->peakKilobytes.push_back(output->peakKilobytes);
    }
    return true;
}

// One press of the button in the program and in the bare dialogs: press to editor shown.
bool MeasureEditor(const char* self, bool measured, EditorKind& editor) {
    long long launched = 0;
    const auto output =
        Launch(self, {"editor", editor.argument, std::to_string(editor.model)}, launched);
    const auto pressed = output ? Moment(output->text, "pressed") : std::nullopt;
    const auto shown = output ? Moment(output->text, "shown") : std::nullopt;
    const auto counts = output ? Counts(output->text) : std::nullopt;
    if (!pressed || !shown || !counts) return Failed(editor.button);
    editor.counts = *counts;
    const auto& c = editor.counts;
    const auto bareOutput =
        Launch(self,
               {"bare-editor", std::to_string(c.statics), std::to_string(c.edits),
                std::to_string(c.lists), std::to_string(c.buttons), std::to_string(c.groups)},
               launched);
    const auto barePressed = bareOutput ? Moment(bareOutput->text, "pressed") : std::nullopt;
    const auto bareShown = bareOutput ? Moment(bareOutput->text, "shown") : std::nullopt;
    if (!barePressed || !bareShown) return Failed("bare editor");
    if (measured) {
        editor.program.milliseconds.push_back(static_cast<double>(*shown - *pressed) / 1e6);
        editor.bare.milliseconds.push_back(static_cast<double>(*bareShown - *barePressed) / 1e6);
    }
    return true;
}

void PrintStartUp(int runs, const Series& program, const Series& bare) {
    const double programTime = Median(program.milliseconds);
    const double bareTime = Median(bare.milliseconds);
    const long programPeak = Median(program.peakKilobytes);
    const long barePeak = Median(bare.peakKilobytes);
    const auto [programMin, programMax] =
        std::minmax_element(program.milliseconds.begin(), program.milliseconds.end());
    const auto [bareMin, bareMax] =
        std::minmax_element(bare.milliseconds.begin(), bare.milliseconds.end());
    std::printf("runs of each kind:         %d\n", runs);
    std::printf("launch to window shown:    program %.1f ms, bare dialog %.1f ms (medians)\n",
                programTime, bareTime);
    std::printf("  fastest / slowest:       program %.1f / %.1f ms, bare %.1f / %.1f ms\n",
                *programMin, *programMax, *bareMin, *bareMax);
    std::printf("time ratio:                %.3f (target at most 1.10)\n", programTime / bareTime);
    std::printf("peak memory (ru_maxrss):   program %ld KiB, bare dialog %ld KiB (medians)\n",
                programPeak, barePeak);
    std::printf("memory ratio:              %.3f (target at most 1.10)\n",
                static_cast<double>(programPeak) / static_cast<double>(barePeak));
}

void PrintEditor(const EditorKind& editor) {
    const double programTime = Median(editor.program.milliseconds);
    const double bareTime = Median(editor.bare.milliseconds);
    const std::string model = quorvel::ToUtf8(
        std::u16string(quorvel::ModelListEntries()[static_cast<std::size_t>(editor.model - 1)]));
    std::printf("press %s to editor shown (%s, %d controls):\n", editor.button, model.c_str(),
                Total(editor.counts));
    std::printf("                           program %.1f ms, bare dialog %.1f ms (medians), "
                "ratio %.3f (target at most 1.20)\n",
                programTime, bareTime, programTime / bareTime);
}

int RunBenchmark(const char* self, int runs) {
    QTemporaryDir configuration;  // the program's preference file lives here
    if (!configuration.isValid()) return 1;
    setenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit().constData(), 1);

    Series program, bare;
    EditorKind editors[] = {
        {SetupChoice::Camera, "camera", "Camera Setup"},
        {SetupChoice::Mms, "mms", "MMS Setup"},
        {SetupChoice::Smtp, "smtp", "SMTP Setup"},
    };
    for (EditorKind& editor : editors) editor.model = LargestEditorModel(editor.choice);
    // One unmeasured run of each kind: the first run creates the preference file and warms
    // the file cache for all.
    for (int i = -1; i < runs; ++i) {
        if (!MeasureStartUp(self, i >= 0, program, bare)) return 1;
        for (EditorKind& editor : editors) {
            if (!MeasureEditor(self, i >= 0, editor)) return 1;
        }
    }
    PrintStartUp(runs, program, bare);
    for (const EditorKind& editor : editors) PrintEditor(editor);
    return 0;
}

int RunChild(int argc, char** argv) {
    const std::string kind = argv[2];
    int childArgc = 1;
    if (kind == "program" && argc == 3) return RunProgramChild(childArgc, argv);
    if (kind == "bare" && argc == 3) return RunBareChild(childArgc, argv);
    if (kind == "editor" && argc == 5) {
        const std::string button = argv[3];
        const SetupChoice choice = button == "mms"    ? SetupChoice::Mms
                                   : button == "smtp" ? SetupChoice::Smtp
                                                      : SetupChoice::Camera;
        return RunEditorChild(childArgc, argv, choice, std::atoi(argv[4]));
    }
    if (kind == "bare-editor" && argc == 8) {
        const ControlCounts counts{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                                   std::atoi(argv[6]), std::atoi(argv[7])};
        return RunBareEditorChild(childArgc, argv, counts);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--largest") == 0) {
        std::printf("camera %d\nmms %d\nsmtp %d\n", LargestEditorModel(SetupChoice::Camera),
                    LargestEditorModel(SetupChoice::Mms), LargestEditorModel(SetupChoice::Smtp));
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 1;
    self[length] = '\0';
    return RunBenchmark(self, runs);
}
