// The main window model driven like a user: labels, the two lists, the buttons, what is
// stored after every change, the link and the about box.
#include "app/main_window_model.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/about_box_model.hpp"
#include "app/stored_preferences.hpp"
#include "common/files/output_path.hpp"
#include "common/services/link_opener.hpp"
#include "common/utf.hpp"
#include "run/app_state.hpp"
#include "scripted_dialog_runner.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::MemoryPreferenceStore;
using testing::RecordingMessageSink;
using testing::ScriptedDialogRunner;

// Drives a main window model through simulated choices, clicks and key presses over scripted
// dialogs and a preference store in memory, then checks the labels, lists, stored values and
// messages that result. The fixture owns the application state and the store, and windows built by
// Open() share them, so what one window changes is there for the next. A test seeds the state, the
// store or the configuration before Open() and reads the fixture afterwards. What happens inside
// the about box is queued on the runner before the click that opens it. The tests for applying a
// profile add a temporary folder that holds real profile files and card folders.
class RecordingLinkOpener : public LinkOpener {
  public:
    // The address is recorded before the answer is given, so an opening that fails is recorded
    // too.
    bool Open(std::u16string_view address) override {
        opened.emplace_back(address);
        return browserStarts;
    }
    // Copies in the order asked for: a view may not outlive the call it was passed to.
    std::vector<std::u16string> opened;
    // False plays a system on which no browser starts, which makes the window show the address
    // itself.
    bool browserStarts = true;
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store.keyExists = true;
        // Stored numbers count from one and list positions from zero: language 2 is position 1
        // (English), model 1 is position 0.
        store.numbers = {{"language", 2}, {"model", 1}, {"TvMode", 0}};
    }
    // Two calls in one test stand for two main windows of the same run. The services are matched
    // by position in the braces, so their order has to follow MainWindowServices.
    MainWindowModel Open() {
        return MainWindowModel(MainWindowServices{app, store, messages, links, runner, profiles,
                                                  folders, files, clock, configuration});
    }
    // Replaces the whole state, so a language or model restored earlier is lost: call it before
    // RestoreLanguage and before Open().
    void UseChineseSystem() { app = AppState(true); }

    // Lives outside the windows, so it can carry a choice from one window to the next even when
    // the store cannot be opened.
    AppState app;
    MemoryPreferenceStore store;
    RecordingMessageSink messages;
    RecordingLinkOpener links;
    ScriptedDialogRunner runner;
    testing::ScriptedProfileStore profiles;
    testing::ScriptedFolderPicker folders;
    testing::FaultInjectingFileStore files;
    testing::FixedClock clock;
    ProgramConfiguration configuration;
};

TEST_F(MainWindowTest, OpensWithLabelsListsAndButtonsOfTheState) {
    // Model 2 instead of the fixture's 1: its position is 1, so a list simply left at its first
    // entry would fail the test.
    store.numbers["model"] = 2;
    MainWindowModel window = Open();
    EXPECT_EQ(window.title(), u"Quorvel");
    EXPECT_EQ(window.control(kSelectLanguageLabel).text, u"Select Language");
    EXPECT_EQ(window.control(kCameraModelLabel).text, u"Camera Model");
    EXPECT_EQ(window.control(kCameraSetupButton).text, u"Camera Setup");
    EXPECT_EQ(window.control(kMmsSetupButton).text, u"MMS Setup");
    EXPECT_EQ(window.control(kSmtpSetupButton).text, u"Smtp Setup");
    EXPECT_EQ(window.control(kUpdatesLinkButton).text, u"Click here to get the latest updates");
    EXPECT_EQ(window.control(kVersionLine).text, u"Version:1.3.105");
    EXPECT_EQ(window.control(kAboutEntry).text, u"About...");

    const Control& languages = window.control(kLanguageList);
    ASSERT_EQ(languages.items.size(), 15u);
    EXPECT_EQ(languages.items[0], u"Chinese");
    EXPECT_EQ(languages.items[14], u"Russian");
    // Position 1 is English, the language of the labels checked above.
    EXPECT_EQ(languages.selection, 1);

    const Control& models = window.control(kModelList);
    ASSERT_EQ(models.items.size(), 17u);
    EXPECT_EQ(models.items[1], u"Quorvel KB1");
    EXPECT_EQ(models.selection, 1);
    // The buttons follow the model: model 2 has MMS but no Smtp.
    EXPECT_TRUE(window.control(kCameraSetupButton).enabled);
    EXPECT_TRUE(window.control(kMmsSetupButton).enabled);
    EXPECT_FALSE(window.control(kSmtpSetupButton).enabled);
    EXPECT_TRUE(store.writes.empty());  // opening stores nothing
}

TEST_F(MainWindowTest, ChineseInterfaceShowsChineseLabelsAndFirstEntry) {
    UseChineseSystem();
    // RestoreLanguage takes the stored number, not the list position: 1 is Chinese, which the list
    // shows at position 0.
    app.RestoreLanguage(1);
    MainWindowModel window = Open();
    EXPECT_EQ(window.control(kSelectLanguageLabel).text, u"选择语言");
    EXPECT_EQ(window.control(kCameraSetupButton).text, u"相机设置");
    EXPECT_EQ(window.control(kVersionLine).text, u"程序版本:1.3.105");
    // The first entry is written in Chinese only while the interface is Chinese; the next test
    // shows it turning back to "Chinese" when another language is chosen on the same system.
    EXPECT_EQ(window.control(kLanguageList).items[0], u"中文");
    EXPECT_EQ(window.control(kLanguageList).selection, 0);
}

TEST_F(MainWindowTest, ChoosingALanguageRelabelsRebuildsTheListAndStoresTheChoice) {
    struct Step {
        bool chineseSystem;
        // The position in the list, from zero.
        int position;
        std::u16string cameraSetup;
        std::u16string firstEntry;
        int selection;
        // The number expected in the store, one more than the position: German at 2 is stored as
        // 3, Russian at 14 as 15.
        std::uint32_t stored;
    };
    // The third step chooses the language already in use, and it is still expected to be stored.
    const Step steps[] = {
        {false, 0, u"Camera Setup", u"Chinese", 0, 1},  // Chinese asked for, English shown
        {false, 2, u"Kamera Installation", u"Chinese", 2, 3},
        {true, 0, u"相机设置", u"中文", 0, 1},
        {true, 1, u"Camera Setup", u"Chinese", 1, 2},
        {true, 14, u"Настройки", u"Chinese", 14, 15},
    };
    for (const Step& s : steps) {
        // Adding 100 for a Chinese system keeps the traces apart: position 0 is reported as 0 or
        // as 100.
        SCOPED_TRACE(s.position + (s.chineseSystem ? 100 : 0));
        app = AppState(s.chineseSystem);
        app.RestoreLanguage(s.chineseSystem ? 1 : 2);
        // The store is shared by the steps. Without this the exact comparison of the writes below
        // would also see those of the steps before.
        store.writes.clear();
        MainWindowModel window = Open();
        ASSERT_TRUE(window.UserChooses(kLanguageList, s.position));
        EXPECT_EQ(window.control(kCameraSetupButton).text, s.cameraSetup);
        EXPECT_EQ(window.control(kLanguageList).items[0], s.firstEntry);
        EXPECT_EQ(window.control(kLanguageList).items.size(), 15u);
        EXPECT_EQ(window.control(kLanguageList).selection, s.selection);
        EXPECT_EQ(store.numbers.at("language"), s.stored);
        // One write and no other: relabelling the window and refilling the list must not store the
        // model or the language a second time.
        EXPECT_EQ(store.writes, std::vector<std::string>{"language"});
        EXPECT_TRUE(window.IsRunning());
    }
}

// Chinese chosen on a system that does not run in Chinese keeps the interface English; the user
// is told why, in English and in Chinese, once a run (a fresh main window does not repeat it).
TEST_F(MainWindowTest, ChoosingChineseOnAnotherSystemSaysOnceARunWhyTheInterfaceStaysEnglish) {
    {
        // This window is gone before the second one opens, so the fact that the user was told has
        // to be kept outside the window.
        MainWindowModel window = Open();
        ASSERT_TRUE(window.UserChooses(kLanguageList, 0));
        EXPECT_EQ(window.control(kCameraSetupButton).text, u"Camera Setup");
        ASSERT_EQ(messages.shown.size(), 1u);
        const std::u16string& note = messages.shown[0].text;
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Brand);
        EXPECT_NE(note.find(u"The interface stays in English"), std::u16string::npos);
        EXPECT_NE(note.find(u"界面保持英文"), std::u16string::npos);
        // Going to German and back makes Chinese a real change again, and the note still must not
        // return.
        ASSERT_TRUE(window.UserChooses(kLanguageList, 2));
        ASSERT_TRUE(window.UserChooses(kLanguageList, 0));
    }
    MainWindowModel again = Open();
    ASSERT_TRUE(again.UserChooses(kLanguageList, 0));
    // Chinese was chosen three times in two windows, and one message is the total for all of them.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(MainWindowTest, NoNoteWhereTheChoiceIsShownAsChosen) {
    UseChineseSystem();
    MainWindowModel chinese = Open();
    // The system runs in Chinese, so the choice is shown as chosen and there is nothing to
    // explain.
    ASSERT_TRUE(chinese.UserChooses(kLanguageList, 0));  // the interface turns Chinese
    EXPECT_EQ(chinese.control(kCameraSetupButton).text, u"相机设置");
    // A new state stands for a new run, here on a system that is not Chinese. The first window
    // worked on the state replaced here and is not used again.
    app = AppState(false);
    MainWindowModel german = Open();
    ASSERT_TRUE(german.UserChooses(kLanguageList, 2));
    // Checked once at the end, so it covers both windows.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, BackFromAnEditorItsSetupButtonHasTheFocus) {
    // The fixture's model 1 leaves the Smtp button disabled, yet the request is expected to name
    // it all the same.
    const std::pair<SetupChoice, int> buttons[] = {{SetupChoice::Camera, kCameraSetupButton},
                                                   {SetupChoice::Mms, kMmsSetupButton},
                                                   {SetupChoice::Smtp, kSmtpSetupButton}};
    for (const auto& [choice, button] : buttons) {
        MainWindowModel window = Open();
        window.FocusSetupButton(choice);
        // The request is an optional: a window that nobody gave a button answers nullopt, as the
        // last check shows.
        EXPECT_EQ(window.TakeFocusRequest(), button);
    }
    EXPECT_EQ(Open().TakeFocusRequest(), std::nullopt) << "a first main window: the lists";
}

TEST_F(MainWindowTest, ChoosingAModelStoresItAndSetsTheMessagingButtons) {
    struct Step {
        int model;
        bool mms;
        bool smtp;
    };
    // Each row differs from the one before it in at least one button, and one window runs through
    // them all, so the buttons must be switched off as well as on. The first row already differs
    // from model 1, with which the window opens.
    const Step steps[] = {{11, false, false}, {4, true, true},    {12, false, false},
                          {1, true, false},   {14, false, false}, {2, true, false},
                          {17, true, true}};
    MainWindowModel window = Open();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.model);
        // The list counts from zero: model 17, the last of the 17 entries, is position 16.
        ASSERT_TRUE(window.UserChooses(kModelList, s.model - 1));
        EXPECT_EQ(app.modelIndex(), s.model);
        EXPECT_EQ(store.numbers.at("model"), static_cast<std::uint32_t>(s.model));
        EXPECT_TRUE(window.control(kCameraSetupButton).enabled);
        EXPECT_EQ(window.control(kMmsSetupButton).enabled, s.mms);
        EXPECT_EQ(window.control(kSmtpSetupButton).enabled, s.smtp);
    }
}

TEST_F(MainWindowTest, EachOpeningReadsTheStoredModelAgain) {
    // The state says 5 and the store 8 on purpose: the stored number has to win, which gives
    // position 7.
    app.RestoreModel(5);
    store.numbers["model"] = 8;
    EXPECT_EQ(Open().control(kModelList).selection, 7);
    EXPECT_EQ(app.modelIndex(), 8);

    // The list has 17 models, so 30 falls back to model 1 at position 0. The replacement is not
    // written back, as the last check shows.
    store.numbers["model"] = 30;  // out of range
    EXPECT_EQ(Open().control(kModelList).selection, 0);
    EXPECT_EQ(app.modelIndex(), 1);
    EXPECT_TRUE(store.writes.empty());
}

TEST_F(MainWindowTest, AStoreThatCannotBeOpenedKeepsTheLanguageForTheRunButNotTheModel) {
    // Every read and write of this test meets a store that will not open, so whatever the second
    // window still knows comes from the application state.
    store.canOpen = false;
    {
        MainWindowModel window = Open();
        window.UserChooses(kLanguageList, 2);
        // Position 7 is model 8, which has the Smtp button; in this window the choice works
        // although it cannot be stored.
        window.UserChooses(kModelList, 7);
        EXPECT_EQ(app.modelIndex(), 8);
        EXPECT_TRUE(window.control(kSmtpSetupButton).enabled);
    }
    // The language is still German because the state kept it. The model is read from the store at
    // each opening, and with no store to read it is model 1 again, whose Smtp button is disabled.
    MainWindowModel next = Open();
    EXPECT_EQ(next.control(kCameraSetupButton).text, u"Kamera Installation");
    EXPECT_EQ(next.control(kModelList).selection, 0);
    EXPECT_FALSE(next.control(kSmtpSetupButton).enabled);
    EXPECT_TRUE(store.writes.empty());
}

TEST_F(MainWindowTest, SetupButtonsEndTheWindowAsConfirmedAndNameTheEditor) {
    const std::pair<int, SetupChoice> rows[] = {{kCameraSetupButton, SetupChoice::Camera},
                                                {kMmsSetupButton, SetupChoice::Mms},
                                                {kSmtpSetupButton, SetupChoice::Smtp}};
    // Model 4 enables both messaging buttons. With the fixture's model 1 the click on Smtp would
    // be refused.
    store.numbers["model"] = 4;
    for (const auto& [button, choice] : rows) {
        SCOPED_TRACE(button);
        // A new window for each row, because the click ends the one it is made in.
        MainWindowModel window = Open();
        ASSERT_TRUE(window.UserClicks(button));
        // The end alone does not say which editor to open: whoever ran the window needs
        // setupChoice() as well.
        EXPECT_EQ(window.end(), DialogEnd::Ok);
        EXPECT_EQ(window.setupChoice(), choice);
    }
}

TEST_F(MainWindowTest, DisabledSetupButtonsCannotBeUsed) {
    // Model 11 has neither MMS nor Smtp, so both clicks must be refused without ending the window.
    store.numbers["model"] = 11;
    MainWindowModel window = Open();
    EXPECT_FALSE(window.UserClicks(kMmsSetupButton));
    EXPECT_FALSE(window.UserClicks(kSmtpSetupButton));
    EXPECT_TRUE(window.IsRunning());
    EXPECT_FALSE(window.setupChoice());
}

TEST_F(MainWindowTest, EscapeAndEnterCloseTheWindowWithoutAnEditor) {
    MainWindowModel escaped = Open();
    escaped.UserCancels();
    EXPECT_FALSE(escaped.IsRunning());
    // An empty choice is what tells closing the program from going on to an editor.
    EXPECT_FALSE(escaped.setupChoice());

    MainWindowModel entered = Open();
    // Enter must not act as a press of one of the setup buttons, which would leave a choice
    // behind.
    entered.UserPressesEnter();
    EXPECT_FALSE(entered.IsRunning());
    EXPECT_FALSE(entered.setupChoice());
}

TEST_F(MainWindowTest, TheLinkOpensTheConfiguredDownloadPageAndTheWindowStays) {
    // Set before Open(), since the configuration is handed to the window when it is built.
    configuration.downloadPage = u"https://example.test/get";
    MainWindowModel window = Open();
    window.UserClicks(kUpdatesLinkButton);
    // Comparing the whole list shows that the address was passed on unchanged and that one click
    // opened it once.
    EXPECT_EQ(links.opened, std::vector<std::u16string>{u"https://example.test/get"});
    EXPECT_TRUE(window.IsRunning());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, WithoutABrowserTheLinkShowsTheAddressToCopy) {
    configuration.downloadPage = u"https://example.test/get";
    links.browserStarts = false;
    // std::pair turns each literal into a pointer, so both rows have one type although the texts
    // differ in length; the braced list could not be looped over otherwise.
    for (const auto& [chinese, text] :
         {std::pair{false, u"No web browser could be started. The latest updates are at:"},
          std::pair{true, u"无法启动网页浏览器。最新更新的网址："}}) {
        app = AppState(chinese);
        // SelectLanguage takes the list position, 0 for Chinese and 1 for English, whereas
        // RestoreLanguage takes the stored number.
        app.SelectLanguage(chinese ? 0 : 1);
        // Each round expects exactly one message, so the one from the round before has to go.
        messages.Clear();
        MainWindowModel window = Open();
        window.UserClicks(kUpdatesLinkButton);
        ASSERT_EQ(messages.shown.size(), 1u) << ToUtf8(messages.Last());
        EXPECT_EQ(messages.shown[0].text, text);
        EXPECT_EQ(messages.shown[0].detail, u"https://example.test/get");
        EXPECT_TRUE(window.IsRunning());
    }
}

TEST_F(MainWindowTest, TheAboutEntryRunsTheAboutBoxModally) {
    MainWindowModel window = Open();
    // Compared with null and not followed: the box it points to may be gone once the click
    // returns.
    const AboutBoxModel* seen = nullptr;
    std::u16string yearLine;
    // Runs while the box is open. It copies out what the checks need and then ends the box with
    // OK.
    runner.actions.push_back([&](DialogModel& about) {
        // Gives null if the dialog shown is of another type, which the check for null below
        // reports.
        seen = dynamic_cast<const AboutBoxModel*>(&about);
        yearLine = about.control(kAboutYearLine).text;
        about.UserClicks(kIdOk);
    });
    window.UserClicks(kAboutEntry);
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(runner.shown[0].templateNumber, 100);
    EXPECT_EQ(runner.shown[0].title, u"About Quorvel Setup");
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(yearLine, u"Quorvel Setup, version 1.3.105, (C) 2026");
    EXPECT_TRUE(window.IsRunning());
}

// The entry, the box and its button speak the interface language, the entry from the moment
// the language is chosen; the program's name and the maker's address stay as they are.
TEST_F(MainWindowTest, TheAboutBoxSpeaksTheInterfaceLanguage) {
    struct Case {
        // Counted from zero: German, Turkish and Russian.
        int listPosition;
        std::u16string_view entry;
        std::u16string_view title;
        std::u16string_view yearLine;
        std::u16string_view ok;
    };
    // The Turkish row is the one that proves the button is translated, because German and Russian
    // both keep "OK".
    const Case cases[] = {
        {2, u"Info...", u"Über Quorvel Setup", u"Quorvel Setup, Version 1.3.105, (C) 2026", u"OK"},
        {12, u"Hakkında...", u"Quorvel Setup hakkında", u"Quorvel Setup, sürüm 1.3.105, (C) 2026",
         u"Tamam"},
        {14, u"О программе...", u"О программе Quorvel Setup",
         u"Quorvel Setup, версия 1.3.105, (C) 2026", u"OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listPosition);
        MainWindowModel window = Open();
        ASSERT_TRUE(window.UserChooses(kLanguageList, c.listPosition));
        EXPECT_EQ(window.control(kAboutEntry).text, c.entry);
        // Whole controls are copied, since the box has ended by the time they are checked.
        Control yearLine;
        Control webAddress;
        Control ok;
        // Capturing by reference is sound because the action runs during the click below, while
        // these locals still exist.
        runner.actions.push_back([&](DialogModel& about) {
            yearLine = about.control(kAboutYearLine);
            webAddress = about.control(kAboutWebAddress);
            ok = about.control(kIdOk);
            about.UserClicks(kIdOk);
        });
        window.UserClicks(kAboutEntry);
        // The record of dialogs is not cleared between cases, so the box just shown is the last
        // one: the third case looks at the third entry.
        EXPECT_EQ(runner.shown.back().title, c.title);
        EXPECT_EQ(yearLine.text, c.yearLine);
        EXPECT_EQ(webAddress.text, u"www.quorvel.example");
        EXPECT_EQ(ok.text, c.ok);
    }
}

// A check addend the configuration sets in place of the standard one makes files that only
// some cameras accept: the about box lists each, and shows nothing of the kind without them.
TEST_F(MainWindowTest, TheAboutBoxListsTheConfiguredCheckAddends) {
    struct Case {
        std::uint16_t mms;
        std::uint16_t smtp;
        std::u16string_view shown;  // empty: the line is hidden
    };
    // Both standard: no line. Only Smtp changed: only Smtp is listed. Both changed: MMS comes
    // first, and 1 is written with four digits as 0x0001.
    const Case cases[] = {
        {kDefaultMmsAddend, kDefaultSmtpAddend, u""},
        {kDefaultMmsAddend, 0x188F,
         u"Check addends from the program configuration:\nSmtpCheckAddend 0x188F (standard "
         u"0x5C3A)"},
        {0x0001, 0x0002,
         u"Check addends from the program configuration:\nMmsCheckAddend 0x0001 (standard "
         u"0x3A5C)\nSmtpCheckAddend 0x0002 (standard 0x5C3A)"},
    };
    for (const Case& c : cases) {
        // Both addends are set in each round, so nothing is left over from the case before.
        configuration.mmsAddend = c.mms;
        configuration.smtpAddend = c.smtp;
        MainWindowModel window = Open();
        Control shown;
        runner.actions.push_back([&](DialogModel& about) {
            shown = about.control(kAboutConfiguredAddends);
            about.UserClicks(kIdOk);
        });
        window.UserClicks(kAboutEntry);
        // Visibility and text are checked apart: a hidden line must be empty too.
        EXPECT_EQ(shown.visible, !c.shown.empty());
        EXPECT_EQ(shown.text, c.shown);
    }
}

// Apply profile to card: a profile, then a card folder; the next card takes the button and
// its folder only.
class ApplyProfileTest : public MainWindowTest {
  protected:
    // The path is the same at each call, so a second call overwrites the first profile. The tests
    // use this to change a profile whose path the program already remembers.
    std::u16string WriteProfile(std::string_view text) {
        const auto path = temp.path() / "profile.toml";
        testing::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
        return path.u16string();
    }
    // A folder that exists already is no error, so a test may call this again with the same name
    // just to get the path for a comparison.
    std::u16string Card(const char* name) {
        std::filesystem::create_directories(temp.path() / name);
        return (temp.path() / name).u16string();
    }
    // googletest builds a new fixture for each test, so no card or profile is left over from
    // another one.
    testing::TempFolder temp;
};

TEST_F(ApplyProfileTest, TheNextCardTakesTheSameProfileWithoutAskingAgain) {
    // Model 4 has the Smtp button, and the profile has a menu and an smtp section, so each card is
    // expected to get two files.
    const std::u16string profile = WriteProfile(
        "model = 4\n[menu]\nvideoLengthSeconds = 20\n[smtp]\nmode = \"Auto\"\n"
        "countryPosition = \"United Kingdom\"\noperatorPosition = \"Vodafone\"\n"
        "smtpServer = \"smtp.example.org\"\nsmtpPort = \"25\"\n"
        "senderEmail = \"a@example.org\"\nsenderPassword = \"pw\"\n"
        "recipientEmail = \"b@example.org\"\n");
    MainWindowModel window = Open();
    EXPECT_EQ(window.control(kApplyProfileButton).text, u"Apply profile to card...");
    // One profile but two folders: the second press must go straight to the folder dialog.
    profiles.files = {profile};
    folders.answers = {Card("first"), Card("second")};

    window.UserClicks(kApplyProfileButton);
    EXPECT_EQ(profiles.openCalls, 1);
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "first" / "menu.dat"));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "first" / "smtp.dat"));
    ASSERT_EQ(messages.shown.size(), 1u) << ToUtf8(messages.Last());
    // Only the beginning is compared. The two paths and the blank line are fixed here, and the
    // text after them is left open.
    EXPECT_TRUE(
        messages.shown[0].detail.starts_with(OutputPath(Card("first"), u"menu.dat") + u"\n" +
                                             OutputPath(Card("first"), u"smtp.dat") + u"\n\n"))
        << ToUtf8(messages.shown[0].detail);

    window.UserClicks(kApplyProfileButton);  // the second card
    EXPECT_EQ(profiles.openCalls, 1);
    EXPECT_EQ(folders.calls, 2);
    // The same profile has to give the same bytes on both cards; the first card's file was found
    // above.
    EXPECT_EQ(testing::ReadBytes(temp.path() / "second" / "smtp.dat"),
              testing::ReadBytes(temp.path() / "first" / "smtp.dat"));
    EXPECT_TRUE(window.IsRunning());
}

// Cancelling the card folder forgets the profile: the next press asks for one again. A failed
// Apply keeps it, so the mended profile or card is tried again with the button and its folder.
TEST_F(ApplyProfileTest, ACancelledFolderForgetsTheProfileAndAFailedApplyKeepsIt) {
    const std::u16string good = WriteProfile("model = 1\n[menu]\nvideoLengthSeconds = 20\n");
    MainWindowModel window = Open();
    // The first press takes a profile and a folder, the second a folder only, which is cancelled,
    // and the third a profile and a folder again: two profile dialogs and three folder dialogs.
    profiles.files = {good, good};
    folders.answers = {Card("card"), std::nullopt, Card("card")};
    window.UserClicks(kApplyProfileButton);
    window.UserClicks(kApplyProfileButton);  // the folder is cancelled
    // An empty path means that no profile is held, so the next press has to ask for one.
    EXPECT_EQ(app.appliedProfile(), u"");
    window.UserClicks(kApplyProfileButton);  // asks for a profile again, then a folder
    EXPECT_EQ(profiles.openCalls, 2);
    EXPECT_EQ(folders.calls, 3);
    EXPECT_EQ(app.appliedProfile(), good);

    // Written over the same file, so this path equals the earlier one and only the content
    // changes: 61 seconds is refused where 20 was accepted.
    const std::u16string refused = WriteProfile("model = 1\n[menu]\nvideoLengthSeconds = 61\n");
    messages.Clear();
    folders.answers = {Card("other")};
    window.UserClicks(kApplyProfileButton);  // the same profile, now refused
    EXPECT_EQ(profiles.openCalls, 2);
    // A refused profile must leave the card folder without a single file.
    EXPECT_TRUE(std::filesystem::is_empty(temp.path() / "other"));
    EXPECT_NE(messages.Last().find(u"cannot be used"), std::u16string::npos);
    EXPECT_EQ(app.appliedProfile(), refused);

    // The program remembers the path and not the content, so the next press reads the mended text
    // without a new profile dialog.
    WriteProfile("model = 1\n[menu]\nvideoLengthSeconds = 21\n");  // mended
    folders.answers = {Card("other")};
    window.UserClicks(kApplyProfileButton);
    EXPECT_EQ(profiles.openCalls, 2);
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "other" / "menu.dat"));
}

// The profile dialog says what it is for and starts at the profile saved or opened last; the
// folder dialog names the profile it writes. Both in the interface language.
TEST_F(ApplyProfileTest, TheDialogsSayWhatTheyAreForAndStartAtTheLastProfile) {
    const std::u16string profile = WriteProfile("model = 1\n[menu]\nvideoLengthSeconds = 20\n");
    // Set before the press, so that the dialog has a profile to start at.
    app.RememberLastProfile(profile);
    // German by its list position, 2; in the store it would be 3.
    app.SelectLanguage(2);  // German
    MainWindowModel window = Open();
    profiles.files = {profile};
    folders.answers = {Card("card")};
    window.UserClicks(kApplyProfileButton);
    ASSERT_EQ(profiles.openCalls, 1);
    EXPECT_EQ(profiles.suggested, std::vector<std::u16string>{profile});
    EXPECT_EQ(profiles.openTitles,
              std::vector<std::u16string>{u"Profil wählen, das auf die Karte angewendet wird"});
    // The title holds the file name alone, not the folder the profile lies in.
    EXPECT_EQ(folders.titles,
              std::vector<std::u16string>{u"Ordner der Karte für das Profil profile.toml wählen"});
    EXPECT_EQ(messages.Last(), u"Das Profil wurde auf die Karte geschrieben:");
}

}  // namespace
}  // namespace quorvel
