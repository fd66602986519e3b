// The desktop program end to end through the real widgets, headless: start-up on an empty
// store, the main window, every editor class, a range message, a generated file, and the
// hand-over back to a fresh main window. Message boxes and the folder browser are answered
// by the test doubles, so nothing modal ever blocks.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/about_box_model.hpp"
#include "app/program_windows.hpp"
#include "app/startup.hpp"
#include "camera/camera_editor_variants.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/labels.hpp"
#include "common/messages.hpp"
#include "common/services/link_opener.hpp"
#include "mms/mms_editor_variant.hpp"
#include "smtp/smtp_editor_variant.hpp"
#include "support/fakes.hpp"
#include "widget_script_runner.hpp"

namespace quorvel {
namespace {

using namespace quorvel::testing;
using Runner = WidgetScriptRunner;

// Stands in for the desktop's browser: a click on a link leaves its address in a list that a test
// can read after the run, and no other program is started.
class RecordingLinkOpener : public LinkOpener {
  public:
    // The view is copied into a string of its own, so the recorded address stays readable after
    // the caller's text is gone.
    bool Open(std::u16string_view address) override {
        opened.emplace_back(address);
        return browserStarts;
    }
    std::vector<std::u16string> opened;
    bool browserStarts = true;
};

// A test calls Start, fills runner.steps with what the user does and sees, and then calls Run,
// which plays the steps against the real windows. The checks after Run read the same store,
// messages, links and runner that the windows worked with. TearDown then checks that the script
// and the program ended together.
class ShellGuiTest : public ::testing::Test {
  protected:
    // Qt needs its application object before the first widget is made, and Run makes widgets.
    void SetUp() override { EnsureApplication(); }

    // Has to come before Run: it replaces the default-made app with one started from the store and
    // the given system language. A test sets up the store before this call if it needs other
    // contents.
    void Start(std::uint16_t systemLanguage) {
        app = StartUp(store, FixedSystemLanguage(systemLanguage));
    }
    // Runs the program until the script closes its last window.
    void Run() {
        // Built anew for each Run and gone when it returns, so a test that runs several times, as
        // the first one does, starts each time with new windows over the fixture's services.
        ProgramWindows windows(ShellServices{app, store, messages, folders, profiles, clock,
                                             capturedClock, files, links, runner, configuration});
        RunHandOver(windows, runner);
    }
    // The template numbers in the order the windows were shown, a window shown twice being listed
    // twice. The list grows over several runs unless runner.shown is cleared.
    std::vector<int> Templates() const {
        std::vector<int> numbers;
        for (const auto& shown : runner.shown) numbers.push_back(shown.templateNumber);
        return numbers;
    }
    void TearDown() override {
        EXPECT_EQ(runner.unscriptedCloses, 0);
        EXPECT_EQ(runner.stillVisibleAfterEnd, 0);
        // A step left over means the program ended before the script did. The checks inside that
        // step did not run, so without this line the test could pass without having looked.
        EXPECT_TRUE(runner.steps.empty()) << runner.steps.size() << " steps never ran";
    }

    MemoryPreferenceStore store;
    AppState app;
    RecordingMessageSink messages;
    ScriptedFolderPicker folders;
    ScriptedProfileStore profiles;
    FixedClock clock;
    CapturedClock capturedClock;
    DiskFileStore files;
    RecordingLinkOpener links;
    ProgramConfiguration configuration;
    // Declared last and so destroyed first: the steps it holds may refer to the members above.
    Runner runner;
};

// Each row is a whole program run on an empty store. The position in the language list counts from
// 0 and the stored number from 1, so position 2 is stored as 3. With 1031 the second language is
// selected while the labels stay English; with 5127 the third is selected and the labels are
// German.
TEST_F(ShellGuiTest, FirstRunStartsInTheSystemLanguage) {
    struct Row {
        std::uint16_t system;
        QString selectLanguage;
        QString cameraSetup;
        QString firstLanguage;
        int languageSelection;
        QString version;
        std::uint32_t storedLanguage;
    };
    const Row rows[] = {
        {2052, "选择语言", "相机设置", "中文", 0, "程序版本:1.3.105", 1},
        {1031, "Select Language", "Camera Setup", "Chinese", 1, "Version:1.3.105", 2},
        {5127, "Select Language", "Kamera Installation", "Chinese", 2, "Version:1.3.105", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        // SetUp runs once for the test and not for each row, so the row clears up itself: the run
        // before left its language and model in the store.
        store = MemoryPreferenceStore();
        // Without this the second row would find {102, 102} in Templates() instead of {102}.
        runner.shown.clear();
        Start(row.system);
        // Capturing by reference works here because Run plays the step before this turn of the
        // loop ends.
        runner.steps = {Runner::Look([&](DialogWidget& d) {
                            EXPECT_EQ(d.windowTitle(), "Quorvel");
                            EXPECT_EQ(TextOf(d, kSelectLanguageLabel), row.selectLanguage);
                            EXPECT_EQ(TextOf(d, kCameraSetupButton), row.cameraSetup);
                            EXPECT_EQ(TextOf(d, kVersionLine), row.version);
                            auto* languages = WidgetOf<QComboBox>(d, kLanguageList);
                            // A failed ASSERT leaves just this lambda, not the test. It keeps the
                            // lines below from reading entries of a list that has the wrong
                            // length.
                            ASSERT_EQ(languages->count(), 15);
                            EXPECT_EQ(languages->itemText(0), row.firstLanguage);
                            EXPECT_EQ(languages->currentIndex(), row.languageSelection);
                            auto* models = WidgetOf<QComboBox>(d, kModelList);
                            ASSERT_EQ(models->count(), 17);
                            EXPECT_EQ(models->currentText(), "Quorvel KA1");
                            EXPECT_TRUE(d.ControlWidget(kMmsSetupButton)->isEnabled());
                            EXPECT_FALSE(d.ControlWidget(kSmtpSetupButton)->isEnabled());
                            EXPECT_TRUE(d.isVisible());
                        }),
                        Runner::Escape()};
        Run();
        EXPECT_EQ(Templates(), std::vector<int>{102});
        // Read after the window has closed: these are the values a first run leaves behind
        // although the user chose nothing.
        EXPECT_EQ(store.numbers.at("language"), row.storedLanguage);
        EXPECT_EQ(store.numbers.at("model"), 1u);
        EXPECT_EQ(store.numbers.at("TvMode"), 0u);
        EXPECT_EQ(store.texts.at("Company"), u"Quorvel Electronics Co., Ltd");
    }
}

// One main window goes through all the choices, so each step starts from what the step before
// left. The German labels come first so that the later return to English can be seen as a change.
TEST_F(ShellGuiTest, ChoosingALanguageAndAModelChangesLabelsListsAndButtons) {
    Start(1033);
    // Makes a step that checks the three setup buttons. The two flags are captured by value
    // because the step runs later, inside Run, when the parameters of this call no longer exist.
    const auto buttons = [](bool mms, bool smtp) {
        return Runner::Look([=](DialogWidget& d) {
            EXPECT_TRUE(d.ControlWidget(kCameraSetupButton)->isEnabled());
            EXPECT_EQ(d.ControlWidget(kMmsSetupButton)->isEnabled(), mms);
            EXPECT_EQ(d.ControlWidget(kSmtpSetupButton)->isEnabled(), smtp);
        });
    };
    runner.steps = {
        Runner::Choose(kLanguageList, 2),
        Runner::Look([](DialogWidget& d) {
            EXPECT_EQ(TextOf(d, kCameraSetupButton), "Kamera Installation");
            EXPECT_EQ(TextOf(d, kUpdatesLinkButton), "Zum Aktualisieren drücken");
            EXPECT_EQ(WidgetOf<QComboBox>(d, kLanguageList)->currentText(), "Deutsch");
        }),
        Runner::Choose(kModelList, 10),  // Quorvel KJ3
        buttons(false, false),
        Runner::Choose(kModelList, 0),  // Quorvel KA1
        buttons(true, false),
        Runner::Choose(kModelList, 3),  // Quorvel KB2
        buttons(true, true),
        Runner::Choose(kLanguageList, 0),  // Chinese on an English system
        Runner::Look([](DialogWidget& d) {
            auto* languages = WidgetOf<QComboBox>(d, kLanguageList);
            EXPECT_EQ(languages->itemText(0), "Chinese");
            EXPECT_EQ(languages->currentIndex(), 0);
            // The list keeps Chinese selected, but the labels go from German to English, since
            // this system cannot show the Chinese ones.
            EXPECT_EQ(TextOf(d, kCameraSetupButton), "Camera Setup");
            EXPECT_EQ(TextOf(d, kVersionLine), "Version:1.3.105");
        }),
        Runner::Click(kUpdatesLinkButton),
        Runner::Escape(),
    };
    Run();
    // The choice itself is kept even though the interface did not follow it: position 0 is stored
    // as 1, and the last model position, 3, as 4.
    EXPECT_EQ(store.numbers.at("language"), 1u);
    EXPECT_EQ(store.numbers.at("model"), 4u);
    EXPECT_EQ(app.FileLanguageByte(), 1);
    // Exactly one message for all the choices above, so neither German nor a change of model
    // brought one. The ASSERT also makes sure there is a last message to read below.
    ASSERT_EQ(messages.shown.size(), 1u) << "why the interface stays English";
    EXPECT_NE(messages.Last().find(u"Chinese texts are shown only when the system itself runs"),
              std::u16string::npos);
    // Comparing the whole list checks the address and also that one click opened one page.
    EXPECT_EQ(links.opened, std::vector<std::u16string>{configuration.downloadPage});
}

// All rows are queued into a single script and played by one Run: four steps a row and a final
// close, 41 steps for the ten rows. Every editor is therefore reached from a main window that has
// already been left and shown again, except the first.
TEST_F(ShellGuiTest, EveryEditorClassOpensFromItsModelWithItsTitleAndControls) {
    struct Row {
        // Counts from 1, while the list on the main window counts from 0: model 14 is chosen at
        // position 13.
        int model;
        int setupButton;
        int templateNumber;
        int generateButton;
        int selectButton;
        // Also tells the kinds of editor apart: a row with 0 is a camera editor and is checked by
        // its mode list and image size label instead.
        int maskedField;  // 0: none
    };
    const Row rows[] = {
        {1, kCameraSetupButton, 129, kIdOk, kIdSelect, 0},
        {2, kCameraSetupButton, 140, kIdOk, kIdSelect, 0},
        {6, kCameraSetupButton, 148, kIdOk, kIdSelect, 0},
        {8, kCameraSetupButton, 157, kIdOk, kIdSelect, 0},
        {11, kCameraSetupButton, 149, kIdOk, kIdSelect, 0},
        {14, kCameraSetupButton, 163, kIdOk, kIdSelect, 0},
        {1, kMmsSetupButton, 130, kIdOk, kMmsSelectButton, kMmsPasswordEdit},
        {2, kMmsSetupButton, 142, kIdOk, kMmsSelectButton, kMmsPasswordEdit},
        {3, kSmtpSetupButton, 147, kSmtpGenerateButton, kSmtpSelectButton, kSmtpSenderPasswordEdit},
        {4, kSmtpSetupButton, 143, kSmtpGenerateButton, kSmtpSelectButton, kSmtpSenderPasswordEdit},
    };
    Start(1033);
    for (const Row& row : rows) {
        const QString title = Q(EditorTitle(row.model));
        runner.steps.push_back(Runner::Choose(kModelList, row.model - 1));
        runner.steps.push_back(Runner::Click(row.setupButton));
        // Row and title are copied into the step. The title is a local of this turn of the loop
        // and would be gone by the time Run plays the step.
        runner.steps.push_back(Runner::Look([row, title](DialogWidget& d) {
            SCOPED_TRACE(row.templateNumber);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.windowTitle(), title);
            EXPECT_EQ(TextOf(d, row.generateButton), "Generate");
            EXPECT_EQ(TextOf(d, row.selectButton), "Select");
            EXPECT_EQ(TextOf(d, kIdCancel), "Exit");
            if (row.maskedField != 0) {
                EXPECT_EQ(WidgetOf<QLineEdit>(d, row.maskedField)->echoMode(), QLineEdit::Password);
            } else {
                EXPECT_GT(WidgetOf<QComboBox>(d, kIdCameraMode)->count(), 1);
                EXPECT_EQ(TextOf(d, 1005), Q(LabelText(Label::ImageSize, Language::English)));
            }
        }));
        // Back to the main window, where the next row makes its choice. Without it the next step
        // would look for the model list in the editor.
        runner.steps.push_back(Runner::Escape());
    }
    runner.steps.push_back(Runner::CloseBox());
    Run();

    std::vector<int> expected;
    for (const Row& row : rows) {
        // Each editor is preceded by a main window of its own, and one more follows the last
        // editor, so ten rows give 21 windows.
        expected.push_back(102);
        expected.push_back(row.templateNumber);
    }
    expected.push_back(102);
    EXPECT_EQ(Templates(), expected);
}

// 61 is the first value above the range of 1 to 60. The two Escapes at the end leave the editor
// and then the main window.
TEST_F(ShellGuiTest, AValueOutOfRangeShowsTheRangeMessageAndIsReset) {
    Start(1033);
    runner.steps = {
        Runner::Click(kCameraSetupButton),
        Runner::Type(kIdVideoLength, "61"),
        Runner::Look([&](DialogWidget& d) {
            EXPECT_EQ(messages.Texts(),
                      std::vector<std::u16string>{RangeMessage(1, 60, Language::English)});
            // The field goes back to 10 and is not cut down to the nearest limit, 60.
            EXPECT_EQ(TextOf(d, kIdVideoLength), "10");
        }),
        Runner::Type(kIdVideoLength, "x5"),  // letters are refused by the field
        Runner::Look([&](DialogWidget& d) {
            EXPECT_EQ(TextOf(d, kIdVideoLength), "5");
            // Still the one message from 61: the x is dropped without a word, and the 5 that
            // remains is in range.
            EXPECT_EQ(messages.shown.size(), 1u);
        }),
        Runner::Escape(),
        Runner::Escape(),
    };
    Run();
}

TEST_F(ShellGuiTest, GenerateWritesTheFileIntoTheChosenFolderAndReportsIt) {
    Start(1033);
    TempFolder folder;
    // The one answer is used up by the click on Select. It has to be ready before Run, as nobody
    // is there to answer a folder browser.
    folders.answers = {folder.text()};
    runner.steps = {
        Runner::Click(kCameraSetupButton),
        Runner::Click(kIdSelect),
        Runner::Look([&](DialogWidget& d) { EXPECT_EQ(TextOf(d, kIdFolder), Q(folder.text())); }),
        Runner::Click(kIdOk),
        Runner::Look([&](DialogWidget& d) {
            EXPECT_TRUE(d.isVisible());  // the editor stays open
            // Looked at while the editor is still open, so the report is known to come from
            // Generate and not from leaving the editor.
            EXPECT_EQ(messages.Last(),
                      MessageText(Message::CameraMenuGenerated, Language::English));
        }),
        Runner::Escape(),
        Runner::Escape(),
    };
    Run();
    // The whole folder is compared, so an extra file would fail the test as well as a missing one.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"menu.dat"});
    const std::vector<std::uint8_t> bytes = ReadBytes(folder.path() / "menu.dat");
    // Stops the test on a shorter file, where the two reads below would go past the end. The last
    // two of the 60 bytes are a carriage return and a line feed.
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes[58], 0x0D);
    EXPECT_EQ(bytes[59], 0x0A);
}

// Neither choice is the one a first run starts with, so a main window that came back with the
// defaults would be noticed.
TEST_F(ShellGuiTest, ExitBringsAFreshMainWindowWithTheSameChoicesAndClosingEndsTheProgram) {
    Start(1033);
    runner.steps = {
        Runner::Choose(kLanguageList, 5),  // Francais
        Runner::Choose(kModelList, 7),     // Quorvel KF2
        Runner::Click(kCameraSetupButton),
        Runner::Click(kIdCancel),  // the editor's Exit
        Runner::Look([](DialogWidget& d) {
            EXPECT_EQ(WidgetOf<QComboBox>(d, kLanguageList)->currentText(), "Francais");
            EXPECT_EQ(WidgetOf<QComboBox>(d, kModelList)->currentText(), "Quorvel KF2");
            EXPECT_EQ(TextOf(d, kCameraSetupButton), "Reglage Camera");
        }),
        Runner::CloseBox(),
    };
    Run();
    EXPECT_EQ(Templates(), (std::vector<int>{102, 157, 102}));
    // Entry 1 is the editor, between the two main windows. Its title is shorter than the name in
    // the model list, Quorvel KF2.
    EXPECT_EQ(runner.shown[1].title, "Quorvel KF");
    // Qt lists hidden top-level widgets too, so the check is that none is visible, not that none
    // exists.
    for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_FALSE(widget->isVisible());
}

// Back from an editor the keyboard is where the user left the main window: on the button that
// opened the editor, not on the language list.
TEST_F(ShellGuiTest, BackFromAnEditorTheButtonThatOpenedItHasTheFocus) {
    Start(1033);
    // The first look sets the baseline: a newly started main window has the focus on the language
    // list. The editors are then left in two ways, by Exit and by Escape, and each must bring the
    // focus back to its own button.
    runner.steps = {
        Runner::Look(
            [](DialogWidget& d) { EXPECT_EQ(d.focusWidget(), d.ControlWidget(kLanguageList)); }),
        Runner::Choose(kModelList, 2),  // Quorvel KA2: all three editors
        Runner::Click(kSmtpSetupButton),
        Runner::Click(kIdCancel),
        Runner::Look(
            [](DialogWidget& d) { EXPECT_EQ(d.focusWidget(), d.ControlWidget(kSmtpSetupButton)); }),
        Runner::Click(kMmsSetupButton),
        Runner::Escape(),
        Runner::Look(
            [](DialogWidget& d) { EXPECT_EQ(d.focusWidget(), d.ControlWidget(kMmsSetupButton)); }),
        Runner::CloseBox(),
    };
    Run();
    // Main, SMTP editor, main, MMS editor, main.
    EXPECT_EQ(Templates().size(), 5u);
}

// Unlike an editor, the about box does not replace the main window, which is still there, visible,
// once OK has closed the box.
TEST_F(ShellGuiTest, TheAboutEntryShowsTheAboutBoxOverTheMainWindow) {
    Start(1033);
    runner.steps = {
        Runner::Click(kAboutEntry),
        Runner::Look([](DialogWidget& d) {
            EXPECT_EQ(d.windowTitle(), "About Quorvel Setup");
            EXPECT_EQ(TextOf(d, kAboutYearLine), "Quorvel Setup, version 1.3.105, (C) 2026");
            EXPECT_EQ(TextOf(d, kAboutWebAddress), Q(kMakerWebAddress));
        }),
        Runner::Click(kIdOk),
        Runner::Look([](DialogWidget& d) {
            EXPECT_EQ(d.windowTitle(), "Quorvel");
            EXPECT_TRUE(d.isVisible());
        }),
        Runner::Escape(),
    };
    Run();
    // 102 appears once: the main window was not shown anew after the box, whereas an editor would
    // give 102 a second time.
    EXPECT_EQ(Templates(), (std::vector<int>{102, 100}));
}

}  // namespace
}  // namespace quorvel
