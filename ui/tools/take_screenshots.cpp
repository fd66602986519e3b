// Takes the README's screenshots: runs the program as a user would see it, saves the main
// window, opens Camera Setup, saves the editor, reads a sample card, then leaves by Exit and
// the close box.
//
//   quorvel-take-screenshots FOLDER
//
// Writes FOLDER/main-window.png and FOLDER/camera-editor.png, the editor with the keyboard
// focus on Generate (focus-generate.png) and on the Mode list (focus-list.png), and the editor
// after Read with its message (after-read.png). Runs on a throw-away preference file; language
// from the locale (LANG=C gives English). The card is a menu.dat in memory at the editor's
// starting folder, so the pictures show that folder and nothing on the disk is read or written.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/services/dialog_runner.hpp"
#include "app/main_window_model.hpp"
#include "camera/camera_editor_variants.hpp"
#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "common/dialog/dialog_model.hpp"
#include "common/memory_files.hpp"
#include "common/messages.hpp"
#include "common/output_path.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/program_icon.hpp"
#include "ui/shell/desktop_program.hpp"
#include "ui/templates/dialog_templates.hpp"

namespace {

// A Quorvel KA1 menu.dat that differs from what the editor opens with in a few visible places.
std::vector<std::uint8_t> SampleMenuFile() {
    quorvel::CameraSettings s = quorvel::InitialSettings(1, u"1234");
    s.cameraMode = 2;  // Camera+Video
    s.pictureNumber = 2;
    s.videoLengthSeconds = 30;
    s.intervalUnit = 0;  // Sec
    s.intervalValue = 45;
    s.senseLevel = 1;
    s.timeStamp = 1;  // Off
    const quorvel::CapturedClock written{
        .second = 0, .minute = 15, .hour = 18, .day = 2, .month = 6, .year = 2026};
    const quorvel::RecordBlock record =
        quorvel::EncodeMenuRecord(quorvel::CameraEditorClass::CQuorvelCameraMenu, s, written, 2, 0);
    return {record.begin(), record.end()};
}

class ScreenshotRunner : public quorvel::DialogRunner {
  public:
    ScreenshotRunner(QDir folder, quorvel::MemoryFiles& card)
        : folder_(std::move(folder)), card_(card) {}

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
            ReadSampleCard(dialog);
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

    bool ok() const { return ok_ && saved_.size() == 5; }

  private:
    // Read shows its message in a modal box: the picture is taken while the box is open,
    // the editor with the box beside it, then the box is dismissed.
    void ReadSampleCard(quorvel::DialogWidget& editor) {
        const std::u16string path =
            quorvel::OutputPath(quorvel::DefaultOutputFolder(), u"menu.dat");
        card_.WriteFile(path, SampleMenuFile());
        auto* read = qobject_cast<QAbstractButton*>(editor.ControlWidget(quorvel::kIdRead));
        if (read == nullptr) {
            ok_ = false;
            return;
        }
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            watch.stop();
            WaitUntilPainted(*box);
            const QString expected = quorvel::ToQString(
                quorvel::ReadDoneMessage(path, quorvel::MessageLanguage::English));
            if (!box->text().startsWith(expected)) {  // a note on what was kept may follow
                std::fprintf(stderr, "Read said: %s\n", qPrintable(box->text()));
                ok_ = false;
            }
            const QPixmap window = editor.grab();
            const QPixmap message = box->grab();
            constexpr int kGap = 16;
            QPixmap picture(window.width() + kGap + message.width(),
                            std::max(window.height(), message.height()));
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.drawPixmap(0, 0, window);
            painter.drawPixmap(window.width() + kGap, (picture.height() - message.height()) / 2,
                               message);
            painter.end();
            SavePixmap(picture, QStringLiteral("after-read.png"));
            box->accept();
        });
        watch.start();
        read->click();
        watch.stop();
    }

    void Save(QWidget& window, const QString& name) { SavePixmap(window.grab(), name); }

    void SavePixmap(const QPixmap& picture, const QString& name) {
        if (saved_.contains(name)) return;
        ok_ = picture.save(folder_.filePath(name)) && ok_;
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
    quorvel::MemoryFiles& card_;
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
    // A throw-away preference file where the preferences are a file (not the Windows registry).
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));

    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel Setup"));
    QApplication::setWindowIcon(ProgramIcon());
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    quorvel::MemoryFiles card;
    ScreenshotRunner runner(folder, card);
    quorvel::RunDesktopProgram(runner, card);
    return runner.ok() ? 0 : 1;
}
