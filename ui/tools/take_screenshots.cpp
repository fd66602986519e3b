// Takes the README's screenshots: runs the program as a user would see it, saves the main
// window with a card listed, opens Camera Setup, saves the editor, reads a sample card, opens a
// profile, leaves by Exit, applies the profile to the card and leaves by the close box.
//
//   quorvel-take-screenshots FOLDER
//
// Writes FOLDER/main-window.png and FOLDER/camera-editor.png, the editor with the keyboard
// focus on Generate (focus-generate.png) and on the Mode list (focus-list.png), the editor
// after Read with its message (after-read.png) and after Open settings... (profile-opened.png),
// and the main window after Apply profile to card... (profile-applied.png). Runs on a
// throw-away preference file; language from the locale (LANG=C gives English). The listed card
// is a temporary folder holding a MENU.DAT, listed as /media/user/CAMERA; the editor opens on
// it. The sample menu.dat that Read reads, the profile and every file written are in memory,
// so nothing on the disk is written.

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
#include <memory>
#include <utility>

#include "app/main_window_model.hpp"
#include "camera/camera_editor_variants.hpp"
#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "common/dialog/dialog_model.hpp"
#include "common/files/memory_file_store.hpp"
#include "common/files/output_path.hpp"
#include "common/messages.hpp"
#include "common/services/dialog_runner.hpp"
#include "common/services/folder_picker.hpp"
#include "common/services/profile_store.hpp"
#include "common/services/removable_volumes.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/platform/standard_user_folders.hpp"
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

constexpr char16_t kCardPlace[] = u"/media/user/CAMERA";

// A profile of the KA1 with a few values that differ from the editor's.
constexpr char kSampleProfile[] =
    "model = 1\n[menu]\ncameraMode = \"Video\"\nvideoSize = 1\nvideoLengthSeconds = 20\n"
    "intervalUnit = \"Min\"\nintervalValue = 5\nsenseLevel = \"High\"\n";

std::u16string ProfilePath() {
    return quorvel::OutputPath(quorvel::StandardUserFolders().documents, u"trail-cameras.toml");
}

// One card, mounted as a camera leaves it: its MENU.DAT in capitals.
class SampleCard : public quorvel::RemovableVolumes {
  public:
    explicit SampleCard(std::filesystem::path root) : root_(std::move(root)) {}
    std::vector<quorvel::RemovableVolume> Mounted() const override {
        return {{.root = root_,
                 .place = kCardPlace,
                 .label = u"CAMERA",
                 .size = std::uint64_t{7948} << 20,
                 .fileSystem = u"FAT32"}};
    }

  private:
    std::filesystem::path root_;
};

// The profile is the sample profile, and the card's folder the sample card.
class SampleChoices : public quorvel::ProfileStore, public quorvel::FolderPicker {
  public:
    std::optional<std::u16string> PickFileToSave(const std::u16string&) override {
        return std::nullopt;
    }
    std::optional<std::u16string> PickFileToOpen(const std::u16string&,
                                                 std::u16string_view) override {
        return ProfilePath();
    }
    bool Confirm(std::u16string_view) override { return false; }
    std::optional<std::u16string> PickFolder(const std::u16string&, std::u16string_view) override {
        return std::u16string(kCardPlace);
    }
};

class ScreenshotRunner : public quorvel::DialogRunner {
  public:
    ScreenshotRunner(QDir folder, quorvel::MemoryFileStore& card, std::u16string cardRoot)
        : folder_(std::move(folder)), card_(card), cardRoot_(std::move(cardRoot)) {}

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
            OpenSampleProfile(dialog);
        } else if (openedEditor_) {
            ApplySampleProfile(dialog);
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

    bool ok() const { return ok_ && saved_.size() == 7; }

  private:
    void ReadSampleCard(quorvel::DialogWidget& editor) {
        const std::u16string path = quorvel::OutputPath(cardRoot_, u"menu.dat");
        card_.WriteFile(path, SampleMenuFile());
        ClickAndTake(editor, quorvel::kIdRead,
                     quorvel::ReadDoneMessage(path, quorvel::Language::English),
                     QStringLiteral("after-read.png"));
    }

    void OpenSampleProfile(quorvel::DialogWidget& editor) {
        const std::string_view text = kSampleProfile;
        card_.WriteFile(ProfilePath(), std::vector<std::uint8_t>(text.begin(), text.end()));
        ClickAndTake(editor, quorvel::kIdOpenSettings,
                     quorvel::ReadDoneMessage(ProfilePath(), quorvel::Language::English),
                     QStringLiteral("profile-opened.png"));
    }

    void ApplySampleProfile(quorvel::DialogWidget& mainWindow) {
        ClickAndTake(mainWindow, quorvel::kApplyProfileButton, u"The profile was written",
                     QStringLiteral("profile-applied.png"));
    }

    // A click whose message shows in a modal box: the picture is taken while the box is open,
    // the window with the box beside it, then the box is dismissed.
    void ClickAndTake(quorvel::DialogWidget& window, int buttonId, std::u16string_view expected,
                      const QString& name) {
        auto* button = qobject_cast<QAbstractButton*>(window.ControlWidget(buttonId));
        if (button == nullptr) {
            ok_ = false;
            return;
        }
        QWidget& editor = window;
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            watch.stop();
            WaitUntilPainted(*box);
            if (!box->text().startsWith(quorvel::ToQString(expected))) {  // a note may follow
                std::fprintf(stderr, "The window said: %s\n", qPrintable(box->text()));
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
            SavePixmap(picture, name);
            box->accept();
        });
        watch.start();
        button->click();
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
    quorvel::MemoryFileStore& card_;
    std::u16string cardRoot_;  // where the editor opens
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
    QTemporaryDir mounted(QDir::temp().filePath(QStringLiteral("CAMERA-XXXXXX")));
    if (!mounted.isValid()) return 1;
    const std::filesystem::path cardRoot = mounted.path().toStdU16String();
    QFile menu(QDir(mounted.path()).filePath(QStringLiteral("MENU.DAT")));
    const std::vector<std::uint8_t> sample = SampleMenuFile();
    if (!menu.open(QIODevice::WriteOnly) ||
        menu.write(reinterpret_cast<const char*>(sample.data()),
                   static_cast<qint64>(sample.size())) != static_cast<qint64>(sample.size())) {
        return 1;
    }
    menu.close();
    quorvel::MemoryFileStore card;
    SampleChoices choices;
    ScreenshotRunner runner(folder, card, cardRoot.u16string());
    quorvel::RunDesktopProgram(
        runner,
        quorvel::DesktopStandIns{card, std::make_shared<SampleCard>(cardRoot), &choices, &choices});
    return runner.ok() ? 0 : 1;
}
