// The hand-over loop with counted windows: which window follows which, and that going back
// and forth never keeps more than one window alive.
#include "app/hand_over.hpp"

#include <gtest/gtest.h>

#include "common/files/memory_file_store.hpp"
#include "common/services/link_opener.hpp"
#include "run/app_state.hpp"
#include "scripted_dialog_runner.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::MemoryPreferenceStore;
using testing::RecordingMessageSink;
using testing::ScriptedDialogRunner;
using Runner = ScriptedDialogRunner;

// Reports success and opens nothing, so a main window under test can be given a link opener that
// has no effect outside the test.
class IgnoringLinkOpener : public LinkOpener {
  public:
    bool Open(std::u16string_view) override { return true; }
};

// One count shared by both window classes below: constructors add one, destructors take one away.
// It lives at namespace scope and so outlasts a test, which is why SetUp puts it back to 0.
int liveWindows = 0;

class CountedMainWindow : public MainWindowModel {
  public:
    explicit CountedMainWindow(MainWindowServices services) : MainWindowModel(services) {
        ++liveWindows;
    }
    // The override compiles only with a virtual base destructor, so deleting through the
    // std::unique_ptr<MainWindowModel> that OpenMainWindow returns still reaches this decrement.
    ~CountedMainWindow() override { --liveWindows; }
};

// An editor with an Exit button (2) and a Generate-like button (1) that ends it otherwise.
class CountedEditor : public DialogModel {
  public:
    // Handles no clicks itself: how each of the two buttons ends the dialog is left to
    // DialogModel.
    CountedEditor(MessageSink& messages, std::u16string title)
        : DialogModel(messages, Language::English) {
        SetTitle(std::move(title));
        AddControl(Control{.id = kIdOk, .kind = ControlKind::Button, .text = u"OK"});
        AddControl(Control{.id = kIdCancel, .kind = ControlKind::Button, .text = u"Exit"});
        ++liveWindows;
    }
    ~CountedEditor() override { --liveWindows; }
};

// The factory that RunHandOver asks for each next window. The fakes are members, not locals of the
// two open methods, so what they hold lasts from one window to the next.
class CountedWindows : public ShellWindows {
  public:
    CountedWindows(AppState& app, Runner& runner) : app(app), runner(runner) {}

    // Builds a new window on each call over the same AppState and store. A language or model
    // chosen in one main window must therefore reach the next through something outside the
    // window.
    std::unique_ptr<MainWindowModel> OpenMainWindow() override {
        return std::make_unique<CountedMainWindow>(
            MainWindowServices{app, store, messages, links, runner, profiles, folders, files, clock,
                               ProgramConfiguration{}});
    }
    // The choice is used directly as an index, so both arrays must follow the order of SetupChoice
    // and a new choice needs an entry in each. The MMS button, for example, gives index 1, hence
    // template 130 and the title "mms".
    OpenedEditor OpenEditor(SetupChoice choice) override {
        const int templates[] = {129, 130, 147};
        const char16_t* titles[] = {u"camera", u"mms", u"smtp"};
        const int i = static_cast<int>(choice);
        return {std::make_unique<CountedEditor>(messages, titles[i]), templates[i]};
    }

    AppState& app;
    Runner& runner;
    MemoryPreferenceStore store;
    RecordingMessageSink messages;
    IgnoringLinkOpener links;
    testing::ScriptedProfileStore profiles;
    testing::ScriptedFolderPicker folders;
    MemoryFileStore files;
    testing::FixedClock clock;
};

// Reduces a run to its template numbers in the order shown, so a test can compare the whole path
// at once; 102 is the main window.
std::vector<int> Templates(const Runner& runner) {
    std::vector<int> numbers;
    for (const auto& shown : runner.shown) numbers.push_back(shown.templateNumber);
    return numbers;
}

class HandOverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        liveWindows = 0;
        windows.store.keyExists = true;
        // The stored model counts from one and the model list from zero: this 4 appears as
        // selection 3 in the first main window.
        windows.store.numbers["model"] = 4;
    }
    AppState app;
    Runner runner;
    // Declared after app and runner because it keeps references to both; members are built in this
    // order and destroyed in reverse.
    CountedWindows windows{app, runner};
};

TEST_F(HandOverTest, ExitBringsAFreshMainWindowAndClosingItEndsTheProgram) {
    // Each action ends one window: main window to MMS editor, Exit back, main window to SMTP
    // editor, Cancel back, and Cancel in the third main window ends the loop. Cancelling an editor
    // thus counts the same as its Exit button.
    runner.actions = {Runner::Click(kMmsSetupButton), Runner::Click(kIdCancel),
                      Runner::Click(kSmtpSetupButton), Runner::Cancel(), Runner::Cancel()};
    RunHandOver(windows, runner);
    EXPECT_EQ(Templates(runner), (std::vector<int>{102, 130, 102, 147, 102}));
    EXPECT_TRUE(runner.actions.empty());
    EXPECT_EQ(runner.maxDepth, 1);
    EXPECT_EQ(liveWindows, 0);
}

TEST_F(HandOverTest, AnEditorEndingOtherwiseThanByExitEndsTheProgram) {
    // The third action is a sentinel. If the loop wrongly opened another main window after OK,
    // this click would be used up and template 129 would appear a second time.
    runner.actions = {Runner::Click(kCameraSetupButton), Runner::Click(kIdOk),
                      Runner::Click(kCameraSetupButton)};
    RunHandOver(windows, runner);
    EXPECT_EQ(Templates(runner), (std::vector<int>{102, 129}));
    EXPECT_EQ(runner.actions.size(), 1u);  // never reached
}

TEST_F(HandOverTest, EnterInTheMainWindowEndsTheProgramWithoutAnEditor) {
    runner.actions = {Runner::Enter(), Runner::Click(kCameraSetupButton)};
    RunHandOver(windows, runner);
    EXPECT_EQ(Templates(runner), std::vector<int>{102});
}

TEST_F(HandOverTest, TheFreshMainWindowShowsTheSameLanguageAndModel) {
    std::vector<std::pair<int, int>> selections;  // language, model as each main window opens
    const auto look = [&](DialogModel& m) {
        selections.push_back({m.control(kLanguageList).selection, m.control(kModelList).selection});
    };
    // Looking and choosing leave the window open, so the first four actions all act on the first
    // main window. The Cancel after them closes the editor, and the second look sees the fresh
    // main window.
    runner.actions = {look,
                      Runner::Choose(kLanguageList, 5),
                      Runner::Choose(kModelList, 7),
                      Runner::Click(kCameraSetupButton),
                      Runner::Cancel(),
                      look,
                      Runner::Cancel()};
    RunHandOver(windows, runner);
    EXPECT_EQ(selections, (std::vector<std::pair<int, int>>{{1, 3}, {5, 7}}));
    EXPECT_EQ(app.language(), Language::French);
    // The model index counts from one, so selection 7 in the list is model 8.
    EXPECT_EQ(app.modelIndex(), 8);
}

// The main window that follows an editor puts the focus on the button that opened it.
TEST_F(HandOverTest, TheFreshMainWindowFocusesTheButtonOfTheEditorThatClosed) {
    // The first entry is empty because no editor has closed yet; the later ones name the button
    // clicked in the main window before.
    std::vector<std::optional<int>> focus;  // as each main window opens
    const auto look = [&](DialogModel& m) { focus.push_back(m.TakeFocusRequest()); };
    runner.actions = {look,
                      Runner::Click(kMmsSetupButton),
                      Runner::Cancel(),
                      look,
                      Runner::Click(kCameraSetupButton),
                      Runner::Cancel(),
                      look,
                      Runner::Cancel()};
    RunHandOver(windows, runner);
    EXPECT_EQ(focus,
              (std::vector<std::optional<int>>{std::nullopt, kMmsSetupButton, kCameraSetupButton}));
}

TEST_F(HandOverTest, AThousandRoundTripsKeepAtMostOneWindowAlive) {
    int mostAlive = 0;
    // Wraps an action so that the live windows are counted while its window is being shown. If a
    // window were destroyed only after its successor had been made, the count here would be 2. The
    // action is captured by value because the parameter is gone when the wrapper runs.
    const auto watch = [&](Runner::Action action) -> Runner::Action {
        return [&mostAlive, action](DialogModel& m) {
            mostAlive = std::max(mostAlive, liveWindows);
            action(m);
        };
    };
    for (int i = 0; i < 1000; ++i) {
        // Rotates through the three editors, which relies on the setup button numbers being
        // consecutive from kCameraSetupButton.
        runner.actions.push_back(watch(Runner::Click(kCameraSetupButton + i % 3)));
        runner.actions.push_back(watch(Runner::Cancel()));
    }
    runner.actions.push_back(watch(Runner::Cancel()));
    RunHandOver(windows, runner);
    // Each of the 1000 rounds shows a main window and an editor, and the last Cancel needs one
    // more main window: 2 * 1000 + 1.
    EXPECT_EQ(runner.shown.size(), 2001u);
    EXPECT_EQ(mostAlive, 1);
    EXPECT_EQ(runner.maxDepth, 1);
    EXPECT_EQ(liveWindows, 0);
}

}  // namespace
}  // namespace quorvel
