// Takes the README's screenshots: runs the program as a user would see it, saves the main
// window, opens Camera Setup, saves the editor, then leaves by Exit and the close box.
//
//   quorvel-take-screenshots FOLDER
//
// Writes FOLDER/main-window.png and FOLDER/camera-editor.png, and the editor with the keyboard
// focus on Generate (focus-generate.png) and on the Mode list (focus-list.png). Runs on a
// throw-away preference file; language from the locale (LANG=C gives English).

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/dialog_runner.hpp"
#include "app/main_window_model.hpp"
#include "camera/camera_editor_variants.hpp"
#include "common/dialog/dialog_model.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/program_icon.hpp"
#include "ui/shell/desktop_program.hpp"
#include "ui/templates/dialog_templates.hpp"

namespace {

class ScreenshotRunner : public quorvel::DialogRunner {
  public:
    explicit ScreenshotRunner(QDir folder) : folder_(std::move(folder)) {}

    void RunModal(quorvel::DialogModel& model, int templateNumber) override {
        quorvel::DialogWidget dialog(model, quorvel::TemplateFor(templateNumber));
        dialog.show();
        WaitUntilPainted(dialog);
        const bool mainWindow = templateNumber == quorvel::kMainWindowTemplate;
        const QString name =
            mainWindow ? QStringLiteral("main-window.png") : QStringLiteral("camera-editor.png");
        Save(dialog, name);
        if (!mainWindow) {
            dialog.activateWindow();
            for (const auto& [id, focusName] :
                 {std::pair{quorvel::kIdOk, "focus-generate.png"},
                  std::pair{quorvel::kIdCameraMode, "focus-list.png"}}) {
                if (QWidget* control = dialog.ControlWidget(id)) {
                    control->setFocus(Qt::TabFocusReason);
                    QApplication::processEvents();
                    Save(dialog, QString::fromLatin1(focusName));
                }
            }
        }
        // The first main window opens Camera Setup; every other window is left.
        const int next =
            mainWindow && !openedEditor_ ? quorvel::kCameraSetupButton : quorvel::kIdCancel;
        openedEditor_ = openedEditor_ || mainWindow;
        if (auto* button = qobject_cast<QAbstractButton*>(dialog.ControlWidget(next))) {
            button->click();
        }
        if (model.IsRunning()) model.UserCancels();
    }

    bool ok() const { return ok_ && saved_.size() == 4; }

  private:
    void Save(QWidget& window, const QString& name) {
        if (saved_.contains(name)) return;
        ok_ = window.grab().save(folder_.filePath(name)) && ok_;
        saved_.append(name);
        std::printf("%s\n", qPrintable(folder_.filePath(name)));
    }

    static void WaitUntilPainted(QWidget& widget) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2000 &&
               (widget.windowHandle() == nullptr || !widget.windowHandle()->isExposed())) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        QApplication::processEvents();
    }

    QDir folder_;
    QStringList saved_;
    bool openedEditor_ = false;
    bool ok_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QTemporaryDir configuration;
    if (!configuration.isValid()) return 1;
    setenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit().constData(), 1);

    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel Setup"));
    QApplication::setWindowIcon(ProgramIcon());
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    ScreenshotRunner runner(folder);
    quorvel::RunDesktopProgram(runner);
    return runner.ok() ? 0 : 1;
}
