// What the user sees at the moment a message box opens over a window: the window already
// shows the model's state, a written file's path stands under the message, and an address
// that no browser could open is there to be copied. The boxes are the real ones, answered
// from a timer, so nothing blocks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/main_window_model.hpp"
#include "camera/camera_editor_variants.hpp"
#include "camera/camera_menu_editor.hpp"
#include "common/services/link_opener.hpp"
#include "mms/mms_editor.hpp"
#include "mms/mms_editor_variant.hpp"
#include "support/fakes.hpp"
#include "ui/platform/message_box_sink.hpp"
#include "widget_script_runner.hpp"

namespace quorvel {
namespace {

using namespace quorvel::testing;

struct SeenBox {
    bool seen = false;
    QString text;
    QString detail;
    bool detailSelectable = false;
};

// Looks at the first message box that opens (and at the window under it through `look`), then
// presses OK. A box that never opens leaves `seen` false.
class BoxWatcher {
  public:
    explicit BoxWatcher(std::function<void()> look = {}) : look_(std::move(look)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    const SeenBox& box() const { return box_; }

  private:
    void Poll() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible()) continue;
            if (!box_.seen) {
                box_.seen = true;
                box_.text = box->text();
                box_.detail = box->informativeText();
                auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
                box_.detailSelectable = label != nullptr && label->textInteractionFlags().testFlag(
                                                                Qt::TextSelectableByMouse);
                if (look_) look_();
            }
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (++ticks_ > 500) timer_.stop();  // no box: the test fails on `seen`
    }

    std::function<void()> look_;
    QTimer timer_;
    SeenBox box_;
    int ticks_ = 0;
};

class MessageMomentTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureApplication(); }

    EditorContext Context() { return env.Context(boxes); }
    std::u16string Written(const char* name) const { return (folder.path() / name).u16string(); }

    FakeEditorEnvironment env;
    MessageBoxSink boxes;
    TempFolder folder;
};

TEST_F(MessageMomentTest, DefaultShowsTheResetFieldsWhenItsMessageAppears) {
    env.app.SelectModel(0);  // the generic camera editor
    CameraMenuEditor model(Context());
    DialogWidget dialog(model, TemplateFor(DialogTemplateOf(model.editorClass())));
    dialog.show();
    env.folders.answers.push_back(folder.text());
    qobject_cast<QPushButton*>(dialog.ControlWidget(kIdSelect))->click();
    auto* videoLength = WidgetOf<QLineEdit>(dialog, kIdVideoLength);
    auto* intervalValue = WidgetOf<QLineEdit>(dialog, kIdIntervalValue);
    videoLength->setFocus();
    videoLength->selectAll();
    QTest::keyClicks(videoLength, "25");
    ASSERT_EQ(videoLength->text(), "25");

    QString shownLength;
    QString shownInterval;
    BoxWatcher watcher([&] {
        shownLength = videoLength->text();
        shownInterval = intervalValue->text();
    });
    qobject_cast<QPushButton*>(dialog.ControlWidget(kIdDefault))->click();

    ASSERT_TRUE(watcher.box().seen);
    EXPECT_EQ(watcher.box().text, "Camera menu factory settings file has been generated");
    EXPECT_EQ(shownLength, Q(model.control(kIdVideoLength).text));
    EXPECT_EQ(shownLength, "10");  // the factory value, before OK is pressed
    EXPECT_EQ(shownInterval, Q(model.control(kIdIntervalValue).text));
    EXPECT_EQ(watcher.box().detail, Q(Written("menu.dat")));
    EXPECT_TRUE(watcher.box().detailSelectable);
}

TEST_F(MessageMomentTest, EverySuccessMessageNamesTheWrittenFile) {
    // An MMS editor in Manual mode with what its checks ask for.
    env.app.SelectModel(7);
    MmsEditor model(Context(), MmsEditorClass::CQuorvelKBMMS);
    DialogWidget dialog(model, TemplateFor(DialogTemplateOf(MmsEditorClass::CQuorvelKBMMS)));
    dialog.show();
    env.folders.answers.push_back(folder.text());
    model.UserClicks(kMmsSelectButton);
    model.UserChooses(kMmsModeList, 1);  // Manual
    for (const auto& [id, text] :
         {std::pair{kMmsPhone1Edit, u"13912345678"}, std::pair{kMmsEmailEdit, u"me@example.org"},
          std::pair{kMmsUrlEdit, u"http://mmsc.example"}, std::pair{kMmsApnEdit, u"mms"},
          std::pair{kMmsGatewayEdit, u"10.0.0.172"}, std::pair{kMmsPortEdit, u"80"}}) {
        model.UserTypes(id, text);
    }
    dialog.Render();
    BoxWatcher watcher;
    qobject_cast<QPushButton*>(dialog.ControlWidget(kIdOk))->click();
    ASSERT_TRUE(watcher.box().seen);
    EXPECT_EQ(watcher.box().text,
              "MMS configuration file (URL|APN|Gateway|Port ...) has been generated");
    EXPECT_EQ(watcher.box().detail, Q(Written("setup.dat")));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "setup.dat"));
}

class NoBrowser : public LinkOpener {
  public:
    bool Open(std::u16string_view) override { return false; }
};

TEST_F(MessageMomentTest, AFailedLinkShowsTheAddressToCopy) {
    MemoryPreferenceStore store;
    NoBrowser links;
    WidgetScriptRunner runner;
    ProgramConfiguration configuration;
    configuration.downloadPage = u"https://example.test/latest";
    MainWindowModel model(MainWindowServices{env.app, store, boxes, links, runner, env.profiles,
                                             env.folders, env.files, env.clock, configuration});
    DialogWidget dialog(model, TemplateFor(kMainWindowTemplate));
    dialog.show();
    BoxWatcher watcher;
    qobject_cast<QPushButton*>(dialog.ControlWidget(kUpdatesLinkButton))->click();
    ASSERT_TRUE(watcher.box().seen);
    EXPECT_EQ(watcher.box().text, "No web browser could be started. The latest updates are at:");
    EXPECT_EQ(watcher.box().detail, "https://example.test/latest");
    EXPECT_TRUE(watcher.box().detailSelectable);
    EXPECT_TRUE(model.IsRunning());
}

}  // namespace
}  // namespace quorvel
