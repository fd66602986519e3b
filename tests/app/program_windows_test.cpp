// The program's windows with the real editor models: each setup button opens the editor
// class that the catalogue names for the model, with its template and the model's title.
#include "app/program_windows.hpp"

#include <gtest/gtest.h>

#include "common/services/link_opener.hpp"
#include "scripted_dialog_runner.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FakeEditorEnvironment;
using testing::MemoryPreferenceStore;
using testing::ScriptedDialogRunner;
using Runner = ScriptedDialogRunner;

// Checks which editor opens for a camera model and how control passes between the main window and
// the editors. The fixture holds the faked services, and both tests build ProgramWindows from
// them. One test asks for editors directly and inspects the returned model and template number;
// the other lets RunHandOver drive the windows through the scripted runner, which records each
// window it is asked to show. Links are answered with plain success, so nothing is opened.
class IgnoringLinkOpener : public LinkOpener {
  public:
    bool Open(std::u16string_view) override { return true; }
};

class ProgramWindowsTest : public ::testing::Test {
  protected:
    ProgramWindows Windows() {
        return ProgramWindows(ShellServices{env.app, store, env.messages, env.folders, env.profiles,
                                            env.clock, env.capturedClock, env.files, links, runner,
                                            env.configuration});
    }
    FakeEditorEnvironment env;
    MemoryPreferenceStore store;
    IgnoringLinkOpener links;
    Runner runner;
};

TEST_F(ProgramWindowsTest, EachSetupButtonOpensTheEditorOfTheModel) {
    struct Row {
        int model;
        SetupChoice choice;
        int templateNumber;
        std::u16string title;
    };
    const Row rows[] = {
        {13, SetupChoice::Camera, 129, u"Quorvel KJ"},
        {13, SetupChoice::Mms, 142, u"Quorvel KJ"},
        {13, SetupChoice::Smtp, 143, u"Quorvel KJ"},
        {2, SetupChoice::Camera, 140, u"Quorvel KB"},
        {6, SetupChoice::Camera, 148, u"Quorvel KD"},
        {8, SetupChoice::Camera, 157, u"Quorvel KF"},
        {11, SetupChoice::Camera, 149, u"Quorvel KJ"},
        {14, SetupChoice::Camera, 163, u"Quorvel KL"},
        {3, SetupChoice::Mms, 130, u"Quorvel KA"},
        {3, SetupChoice::Smtp, 147, u"Quorvel KA"},
        {16, SetupChoice::Camera, 129, u"Quorvel KC HD"},
    };
    // Built once, before the loop: the rows change env.app afterwards, so OpenEditor has to go by
    // the model that is current at the call.
    ProgramWindows windows = Windows();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model * 10 + static_cast<int>(row.choice));
        env.app.RestoreModel(static_cast<std::uint32_t>(row.model));
        const OpenedEditor editor = windows.OpenEditor(row.choice);
        ASSERT_NE(editor.model, nullptr);
        EXPECT_EQ(editor.templateNumber, row.templateNumber);
        EXPECT_EQ(editor.model->title(), row.title);
        EXPECT_TRUE(editor.model->IsRunning());
    }
}

TEST_F(ProgramWindowsTest, TheWholeRoadFromMainWindowToEditorAndBack) {
    store.keyExists = true;
    // Model 8 is put in the store only, not in env.app; template 157 below, the one the table
    // above gives for model 8, shows that it was picked up from there.
    store.numbers["model"] = 8;
    // A click ends the main window's run, so the Cancel after it lands on the editor. The last
    // Cancel closes the main window that came back: main, camera editor, main, SMTP editor, main.
    runner.actions = {Runner::Click(kCameraSetupButton), Runner::Cancel(),
                      Runner::Click(kSmtpSetupButton), Runner::Cancel(), Runner::Cancel()};
    ProgramWindows windows = Windows();
    RunHandOver(windows, runner);
    ASSERT_EQ(runner.shown.size(), 5u);
    EXPECT_EQ(runner.shown[0].title, u"Quorvel");
    EXPECT_EQ(runner.shown[1].templateNumber, 157);
    EXPECT_EQ(runner.shown[1].title, u"Quorvel KF");
    EXPECT_EQ(runner.shown[2].templateNumber, 102);
    EXPECT_EQ(runner.shown[3].templateNumber, 143);
    EXPECT_EQ(runner.shown[4].templateNumber, 102);
}

}  // namespace
}  // namespace quorvel
