// Enter in a field of the SMTP editor, through the real widgets and the real hand-over: the
// editor has no default button, and Enter must neither end it (which ended the program with
// everything typed lost) nor generate. Escape still returns to the main window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/main_window_model.hpp"
#include "app/program_windows.hpp"
#include "app/startup.hpp"
#include "common/services/link_opener.hpp"
#include "support/fakes.hpp"
#include "widget_script_runner.hpp"

namespace quorvel {
namespace {

using namespace quorvel::testing;
using Runner = WidgetScriptRunner;

class NoLinks : public LinkOpener {
  public:
    bool Open(std::u16string_view) override { return true; }
};

class SmtpEnterGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        app = StartUp(store, FixedSystemLanguage(1033));
    }
    void Run() {
        ProgramWindows windows(ShellServices{app, store, messages, folders, profiles, clock,
                                             capturedClock, files, links, runner, configuration});
        RunHandOver(windows, runner);
    }
    std::vector<int> Templates() const {
        std::vector<int> numbers;
        for (const auto& shown : runner.shown) numbers.push_back(shown.templateNumber);
        return numbers;
    }

    MemoryPreferenceStore store;
    AppState app;
    RecordingMessageSink messages;
    ScriptedFolderPicker folders;
    ScriptedProfileStore profiles;
    FixedClock clock;
    CapturedClock capturedClock;
    DiskFileStore files;
    NoLinks links;
    ProgramConfiguration configuration;
    Runner runner;
    TempFolder folder;
};

TEST_F(SmtpEnterGuiTest, EnterInTheServerFieldKeepsTheEditorOpen) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        runner.shown.clear();
        folders.answers = {folder.text()};
        runner.steps = {
            Runner::Choose(kModelList, 3),  // Quorvel KB2
            Runner::Click(kSmtpSetupButton),
            Runner::Click(1111),  // Select
            Runner::Type(1006, "smtp.example.com"),
            Runner::Look([key](DialogWidget& d) {
                QLineEdit* server = WidgetOf<QLineEdit>(d, 1006);
                ASSERT_EQ(d.focusWidget(), server);
                QTest::keyClick(server, key,
                                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                QApplication::processEvents();
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(server->text(), "smtp.example.com");
            }),
            Runner::Escape(),  // the editor: back to the main window
            Runner::Escape(),  // the main window: the end
        };
        Run();
        EXPECT_EQ(Templates(), (std::vector<int>{102, 143, 102}));
        EXPECT_TRUE(runner.steps.empty()) << runner.steps.size() << " steps never ran";
        EXPECT_EQ(runner.unscriptedCloses, 0);
        EXPECT_TRUE(folder.FileNames().empty());  // Enter never generates
        EXPECT_TRUE(messages.shown.empty());
    }
}

}  // namespace
}  // namespace quorvel
