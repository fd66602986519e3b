// Message boxes, questions and file dialogs open over the window they belong to: the box's
// window has that window as its transient parent (WM_TRANSIENT_FOR on X11, the owner window on
// Windows), so a click on the window it blocks cannot bring that window over it and bury it.
// The windows run modally as in the program, through the real dialog runner; timers play the
// user's steps and answer every box, so nothing blocks.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "app/about_box_model.hpp"
#include "app/main_window_model.hpp"
#include "camera/camera_editor_variants.hpp"
#include "camera/camera_menu_editor.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "common/services/link_opener.hpp"
#include "support/fakes.hpp"
#include "ui/platform/message_box_sink.hpp"
#include "ui/platform/owner_window.hpp"
#include "ui/platform/qt_folder_picker.hpp"
#include "ui/platform/qt_profile_store.hpp"
#include "ui/shell/widget_dialog_runner.hpp"
#include "widget_script_runner.hpp"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace quorvel {
namespace {

using namespace quorvel::testing;

// A message box or file dialog as it opened.
struct OpenedBox {
    QString text;  // a box's text; what a file dialog asks for
    // Its transient parent is the window whose step opened it.
    bool overItsWindow = false;
    QString over;  // the title of its transient parent, for the failure's text
    Qt::WindowModality modality = Qt::NonModal;
};

// Plays the user's steps in the modal window in front, one step a tick, and answers every
// message box and file dialog that opens, noting the window it opened over. A step that opens
// a box or a window waits in its modal loop while later ticks go on. With the steps done, the
// windows are closed as by their close box; a script that never ends gives up after 10 s.
class ModalScript {
  public:
    using Step = std::function<void(DialogWidget&)>;

    explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) { Tick(); }
    const std::vector<OpenedBox>& opened() const { return opened_; }
    // A look at each box as it opens, before it is answered.
    std::function<void(QWidget&)> onOpen;

  private:
    void Tick() {
        if (++ticks_ > 1000) {
            ADD_FAILURE() << "the script did not end";
            while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            return;
        }
        // The next tick first: the step below may wait in a modal loop.
        QTimer::singleShot(10, &context_, [this] { Tick(); });
        QWidget* front = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(front)) {
            Note(*box, box->text());
            box->done(QMessageBox::No);
        } else if (auto* files = qobject_cast<QFileDialog*>(front)) {
            Note(*files, files->fileMode() == QFileDialog::Directory ? QStringLiteral("a folder")
                         : files->acceptMode() == QFileDialog::AcceptSave
                             ? QStringLiteral("a file to save")
                             : QStringLiteral("a file to open"));
            files->reject();
        } else if (auto* window = qobject_cast<DialogWidget*>(front);
                   window != nullptr && !Running(window)) {  // a step may process events
            if (steps_.empty()) {
                window->reject();
                return;
            }
            const Step step = std::move(steps_.front());
            steps_.pop_front();
            stepWindows_.push_back(window);
            step(*window);
            stepWindows_.pop_back();
        }
    }

    bool Running(const QWidget* window) const {
        return std::find(stepWindows_.begin(), stepWindows_.end(), window) != stepWindows_.end();
    }

    void Note(QWidget& box, const QString& text) {
        if (onOpen) onOpen(box);
        const QWindow* over = box.windowHandle()->transientParent();
        const QWidget* stepWindow = stepWindows_.empty() ? nullptr : stepWindows_.back();
        opened_.push_back({text, stepWindow != nullptr && over == stepWindow->windowHandle(),
                           over != nullptr ? over->title() : QStringLiteral("<no owner>"),
                           box.windowModality()});
    }

    std::deque<Step> steps_;
    std::vector<QWidget*> stepWindows_;  // the windows whose steps are running, innermost last
    std::vector<OpenedBox> opened_;
    QObject context_;  // ends the ticks with the script
    int ticks_ = 0;
};

void Type(DialogWidget& window, int id, const QString& text) {
    WidgetScriptRunner::Type(id, text)(window);
}
void Click(DialogWidget& window, int id) {
    WidgetScriptRunner::Click(id)(window);
}

QStringList Texts(const std::vector<OpenedBox>& opened) {
    QStringList texts;
    for (const OpenedBox& box : opened) texts.append(box.text);
    return texts;
}

// Every box opened over the window whose step opened it, and blocks the whole program until
// it is answered, as before.
void ExpectEachOverItsWindow(const std::vector<OpenedBox>& opened) {
    for (const OpenedBox& box : opened) {
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_TRUE(box.overItsWindow) << "opened over " << box.over.toStdString();
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
    }
}

class NoBrowser : public LinkOpener {
  public:
    bool Open(std::u16string_view) override { return false; }
};

class OwnerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureApplication(); }

    EditorContext Context() { return env.Context(boxes); }

    FakeEditorEnvironment env;
    MessageBoxSink boxes;
    WidgetDialogRunner runner;
    TempFolder folder;
};

TEST_F(OwnerWindowTest, AnEditorsMessagesQuestionsAndFileDialogsOpenOverTheEditor) {
    env.app.SelectModel(0);  // the generic camera editor
    CameraMenuEditor model(Context());
    QtProfileStore profiles;
    QtFolderPicker folders;
    ListedCards cards;
    cards.Insert({folder.path(), u"E:", u"CAM1"});
    QtFolderPicker cardFolders(cards);  // Qt's own folder dialog, with the card in its side bar
    const std::u16string profile = (folder.path() / "kb2.toml").u16string();

    ModalScript script({
        [](DialogWidget& editor) { Type(editor, kIdVideoLength, "61"); },  // the range message
        [&](DialogWidget& editor) {
            Type(editor, kIdFolder, Q(folder.text()));
            Click(editor, kIdOk);  // Generate
        },
        [&](DialogWidget&) { profiles.Confirm(u"Replace the camera settings in kb2.toml?"); },
        [&](DialogWidget&) { profiles.PickFileToSave(profile); },
        [&](DialogWidget&) { profiles.PickFileToOpen(profile, u"Open settings"); },
        [&](DialogWidget&) { folders.PickFolder(folder.text(), u"Select"); },
        [&](DialogWidget&) { cardFolders.PickFolder(folder.text(), u"Select a card"); },
    });
    runner.RunModal(model, DialogTemplateOf(model.editorClass()));

    EXPECT_EQ(Texts(script.opened()),
              (QStringList{Q(RangeMessage(1, 60, Language::English)),
                           Q(MessageText(Message::CameraMenuGenerated, Language::English)),
                           "Replace the camera settings in kb2.toml?", "a file to save",
                           "a file to open", "a folder", "a folder"}));
    ExpectEachOverItsWindow(script.opened());
}

TEST_F(OwnerWindowTest, TheMainWindowsMessagesAndTheAboutBoxOpenOverTheMainWindow) {
    MemoryPreferenceStore store;
    NoBrowser links;
    ProgramConfiguration configuration;
    configuration.downloadPage = u"https://example.test/latest";
    MainWindowModel model(MainWindowServices{env.app, store, boxes, links, runner, env.profiles,
                                             env.folders, env.files, env.clock, configuration});
    const QWindow* mainWindow = nullptr;
    const QWindow* aboutOver = nullptr;
    ModalScript script({
        [&](DialogWidget& window) {
            mainWindow = window.windowHandle();
            Click(window, kUpdatesLinkButton);  // no browser: the address in a box
        },
        [](DialogWidget& window) { Click(window, kAboutEntry); },
        [&](DialogWidget& about) { aboutOver = about.windowHandle()->transientParent(); },
    });
    runner.RunModal(model, kMainWindowTemplate);

    EXPECT_EQ(Texts(script.opened()),
              QStringList{"No web browser could be started. The latest updates are at:"});
    ExpectEachOverItsWindow(script.opened());
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_EQ(aboutOver, mainWindow);
}

// Which window a box opens over, from what is modal, what is active and what is showing; a
// window minimised still shows (its box comes back with it), a hidden one never owns a box.
TEST_F(OwnerWindowTest, TheOwnerIsTheWindowInFrontNeverAHiddenOne) {
    env.app.SelectModel(0);
    CameraMenuEditor editorModel(Context());
    CameraMenuEditor secondModel(Context());
    MemoryPreferenceStore store;
    NoBrowser links;
    MainWindowModel mainModel(MainWindowServices{env.app, store, boxes, links, runner, env.profiles,
                                                 env.folders, env.files, env.clock,
                                                 ProgramConfiguration{}});
    const ProgramConfiguration noConfiguration;
    AboutBoxModel aboutModel(boxes, env.app.messageLanguage(), noConfiguration);
    const int editorTemplate = DialogTemplateOf(editorModel.editorClass());
    DialogWidget editor(editorModel, TemplateFor(editorTemplate));
    DialogWidget second(secondModel, TemplateFor(editorTemplate));
    DialogWidget hidden(secondModel, TemplateFor(editorTemplate));
    DialogWidget mainWindow(mainModel, TemplateFor(kMainWindowTemplate));
    DialogWidget about(aboutModel, TemplateFor(kAboutBoxTemplate), &mainWindow);
    editor.showMinimized();
    for (QWidget* window : std::initializer_list<QWidget*>{&second, &mainWindow, &about}) {
        window->show();
    }
    QApplication::processEvents();
    ASSERT_TRUE(editor.isVisible());

    struct Row {
        const char* situation;
        QWidget* modal;
        QWidget* active;
        QList<QWidget*> windows;
        QWidget* owner;
    };
    const Row rows[] = {
        {"no window: the boxes at start-up", nullptr, nullptr, {}, nullptr},
        {"the editor runs modally", &editor, &second, {&editor, &second}, &editor},
        {"the editor runs modally, minimised", &editor, nullptr, {&editor}, &editor},
        {"a box over the main window", &about, &mainWindow, {&mainWindow, &about}, &about},
        {"the modal window is hidden", &hidden, nullptr, {&hidden}, nullptr},
        {"no modal window: the active one", nullptr, &second, {&editor, &second}, &second},
        {"the active window is hidden", nullptr, &hidden, {&hidden, &editor}, &editor},
        {"none active: the one window showing", nullptr, nullptr, {&hidden, &editor}, &editor},
        {"none active: the box over its window", nullptr, nullptr, {&mainWindow, &about}, &about},
        {"none active: two windows, none over the other",
         nullptr,
         nullptr,
         {&editor, &second},
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        EXPECT_EQ(OwnerAmong(row.modal, row.active, row.windows), row.owner);
    }
}

#if defined(_WIN32)
// On Windows the transient parent becomes the box's owner window, which keeps the box above the
// editor and off the taskbar (an owned window without WS_EX_APPWINDOW gets no button of its
// own), also while the editor is minimised. Only Qt's Windows platform makes real windows to
// ask; the offscreen one of the other cases has none, so test_ui_native_owner runs this case
// with the Windows platform.
TEST_F(OwnerWindowTest, OnWindowsTheEditorIsTheOwnerOfItsMessageBox) {
    if (QGuiApplication::platformName() != QStringLiteral("windows")) {
        GTEST_SKIP() << "needs Qt's Windows platform, not "
                     << qPrintable(QGuiApplication::platformName());
    }
    env.app.SelectModel(0);
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "the editor minimised" : "the editor shown");
        CameraMenuEditor model(Context());
        HWND editor = nullptr;
        HWND owner = nullptr;
        LONG_PTR exStyle = 0;
        ModalScript script({[&](DialogWidget& window) {
            editor = reinterpret_cast<HWND>(window.winId());
            if (minimised) {
                window.showMinimized();
                QTest::qWait(200);
            }
            Type(window, kIdVideoLength, "61");  // the range message
            window.showNormal();
        }});
        script.onOpen = [&](QWidget& box) {
            const HWND handle = reinterpret_cast<HWND>(box.winId());
            owner = GetWindow(handle, GW_OWNER);
            exStyle = GetWindowLongPtrW(handle, GWL_EXSTYLE);
        };
        runner.RunModal(model, DialogTemplateOf(model.editorClass()));

        ASSERT_EQ(script.opened().size(), 1u);
        ExpectEachOverItsWindow(script.opened());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(owner, editor);
        EXPECT_EQ(exStyle & WS_EX_APPWINDOW, 0);
    }
}
#endif

}  // namespace
}  // namespace quorvel
