// Read through the real widgets, headless: one editor of each family fills its fields from
// the folder's file and Generate writes the same bytes again; a missing, damaged or foreign
// file shows its message and leaves every field as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <cstring>
#include <filesystem>

#include "app/main_window_model.hpp"
#include "app/program_windows.hpp"
#include "app/startup.hpp"
#include "camera/camera_editor_variants.hpp"
#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "common/dialog/control.hpp"
#include "common/services/link_opener.hpp"
#include "common/utf.hpp"
#include "support/fakes.hpp"
#include "widget_script_runner.hpp"

namespace quorvel {
namespace {

using namespace quorvel::testing;
using Runner = WidgetScriptRunner;
using Bytes = std::vector<std::uint8_t>;

// Scripts of clicks, choices and typed text drive the program's windows, while the services behind
// them are mostly fakes. A test fills the runner's steps and the folder picker's answers, then
// calls Run, which builds the windows and plays the script. Look steps inspect the open dialog in
// the middle of the script, and messages are recorded for checking. Generated files land in a real
// temporary folder, so tests can compare their bytes or plant their own. The link opener here only
// reports success, so no browser starts.
class NoLinks : public LinkOpener {
  public:
    bool Open(std::u16string_view) override { return true; }
};

// The text of every edit and list of a dialog, in control order.
QStringList FieldTexts(const DialogWidget& d) {
    // All edits come before all lists, so two results can be compared only when they come from the
    // same kind of dialog.
    QStringList texts;
    for (const QLineEdit* edit : d.findChildren<QLineEdit*>()) texts << edit->text();
    for (const QComboBox* combo : d.findChildren<QComboBox*>()) texts << combo->currentText();
    return texts;
}

class ReadGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is made. The fixed 1033 then
        // selects English, which the message texts expected below rely on.
        EnsureApplication();
        app = StartUp(store, FixedSystemLanguage(1033));
    }
    // The windows live for one call only, while the store, state and messages belong to the
    // fixture and carry over when a test calls Run in a loop.
    void Run() {
        ProgramWindows windows(ShellServices{app, store, messages, folders, profiles, clock,
                                             capturedClock, files, links, runner, configuration});
        RunHandOver(windows, runner);
    }
    // The file is read when the script reaches this step, not when the step is built. `into` is
    // held by reference and must outlive Run.
    Runner::Step Remember(const char* name, Bytes& into) {
        return Runner::Look(
            [this, name, &into](DialogWidget&) { into = ReadBytes(folder.path() / name); });
    }
    bool LastSays(std::u16string_view part) {
        return messages.Last().find(part) != std::u16string::npos;
    }
    // Steps left over mean that the script stalled, and that the expectations inside them were
    // never checked.
    void TearDown() override { EXPECT_TRUE(runner.steps.empty()); }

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
    // Tests give this folder to the picker as its answer, so Select leads Generate and Read here.
    TempFolder folder;
};

struct Family {
    const char* name;
    int setupButton;
    int selectButton;
    int generateButton;
    const char* file;
    int list;  // a list whose choice Read must bring back
    // Must not be 0: the script moves the list to entry 0 before Read, and only a different choice
    // shows that Read brought it back.
    int chosen;
};

// The script generates a file, keeps its bytes, moves the list away, reads the file back and
// generates again. Equal bytes cover the fields that are not looked at one by one.
TEST_F(ReadGuiTest, ReadFillsTheFieldsAndGenerateWritesTheSameBytes) {
    const Family families[] = {
        {"camera", kCameraSetupButton, kIdSelect, kIdOk, "menu.dat", 1013, 2},
        {"MMS", kMmsSetupButton, 1057, kIdOk, "setup.dat", 1042, 1},
        {"SMTP", kSmtpSetupButton, 1111, 1112, "smtp.dat", 1135, 9},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        Bytes written;
        Bytes again;
        QString chosenText;
        folders.answers = {folder.text()};
        runner.steps = {
            Runner::Choose(kModelList, 2),  // Quorvel KA2: all three editors
            Runner::Click(f.setupButton),
            Runner::Click(f.selectButton),
            Runner::Choose(f.list, f.chosen),
            Runner::Look([&](DialogWidget& d) { chosenText = TextOf(d, f.list); }),
        };
        // Identifiers are shared between editors: 1006 takes the server name here but a phone
        // number in the MMS editor, so each family needs its own typing.
        if (f.setupButton == kSmtpSetupButton) {
            for (const auto& [id, text] : {std::pair{1006, "smtp.example.com"},
                                           {1007, "25"},
                                           {1009, "cam@example.com"},
                                           {1008, "secret"},
                                           {1012, "me@example.org"},
                                           {1113, "13912345678"}}) {
                runner.steps.push_back(Runner::Type(id, text));
            }
        }
        if (f.setupButton == kMmsSetupButton)
            runner.steps.push_back(Runner::Type(1006, "13912345678"));
        runner.steps.push_back(Runner::Click(f.generateButton));
        // Has to come before the second Generate, which writes to the same file name.
        runner.steps.push_back(Remember(f.file, written));
        runner.steps.push_back(Runner::Choose(f.list, 0));
        runner.steps.push_back(Runner::Click(kIdRead));
        runner.steps.push_back(Runner::Look([&](DialogWidget& d) {
            EXPECT_EQ(TextOf(d, f.list), chosenText);
            // The file name is plain ASCII, so widening it character by character gives the UTF-16
            // text to search for.
            EXPECT_TRUE(LastSays(std::u16string(f.file, f.file + std::strlen(f.file))))
                << ToUtf8(messages.Last());
        }));
        runner.steps.push_back(Runner::Click(f.generateButton));
        runner.steps.push_back(Remember(f.file, again));
        runner.steps.push_back(Runner::Escape());
        runner.steps.push_back(Runner::Escape());
        Run();
        // Without this check, two empty results would compare equal and the test would pass with
        // no file generated.
        ASSERT_FALSE(written.empty()) << ToUtf8(messages.Last());
        EXPECT_EQ(again, written);
    }
}

// A long text that Read puts into a field shows its start ("smtp.exa..."), not its end, and
// so does the folder that Select chose.
TEST_F(ReadGuiTest, TextsThatReadPutsIntoTheFieldsShowTheirStart) {
    const QString server = QStringLiteral("smtp.a-long-server-name.example.com");
    // QLineEdit::setText leaves the cursor at the end, which scrolls a long text to its tail.
    // Position 0 therefore shows that the cursor was moved back to the start.
    const auto cursorAt = [](DialogWidget& d, int id) {
        return WidgetOf<QLineEdit>(d, id)->cursorPosition();
    };
    folders.answers = {folder.text()};
    runner.steps = {
        Runner::Choose(kModelList, 2),  // Quorvel KA2
        Runner::Click(kSmtpSetupButton),
        Runner::Click(1111),  // Select
        Runner::Look([&](DialogWidget& d) {
            EXPECT_EQ(TextOf(d, 1017), Q(folder.text()));
            EXPECT_EQ(cursorAt(d, 1017), 0);
        }),
        Runner::Type(1006, server),
        Runner::Type(1007, "25"),
        Runner::Type(1009, "cam@example.com"),
        Runner::Type(1008, "secret"),
        Runner::Type(1012, "me@example.org"),
        Runner::Type(1113, "13912345678"),
        Runner::Click(1112),  // Generate
        Runner::Type(1006, "other.example.com"),
        // As a user reaches Read, by mouse or key: the button takes the focus.
        Runner::Look([](DialogWidget& d) { d.ControlWidget(kIdRead)->setFocus(); }),
        Runner::Click(kIdRead),
        Runner::Look([&](DialogWidget& d) {
            // The field held other.example.com just before Read, so finding the long name again
            // proves that it came from the file.
            EXPECT_EQ(TextOf(d, 1006), server);
            EXPECT_EQ(cursorAt(d, 1006), 0);
        }),
        Runner::Escape(),
        Runner::Escape(),
    };
    Run();
    EXPECT_TRUE(LastSays(u"smtp.dat")) << ToUtf8(messages.Last());
}

// Each case puts its own menu.dat in the folder, or none, sets two fields and compares all field
// texts before and after Read. No model is chosen, so the start-up model's editor meets a record
// made for the KL editor.
TEST_F(ReadGuiTest, AMissingDamagedOrForeignFileChangesNoField) {
    CameraSettings kl = InitialSettings(14, u"1234");
    const RecordBlock klRecord =
        EncodeMenuRecord(CameraEditorClass::CQuorvelKLMenu, kl, CapturedClock{}, 2, 0);
    Bytes damaged(klRecord.begin(), klRecord.end());
    // Flipping one bit breaks the match with the check value. The record is also foreign, yet the
    // check value is the expected reason, so damage has to be detected before the model is
    // compared.
    damaged[0] ^= 1;
    struct Case {
        const char* name;
        std::optional<Bytes> file;
        std::u16string reason;
    };
    const Case cases[] = {
        {"missing", std::nullopt, u"cannot be read"},
        {"damaged", damaged, u"check value"},
        {"foreign", Bytes(klRecord.begin(), klRecord.end()), u"another camera model"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the previous case's file, and does no harm when there is none; the missing
        // case depends on it.
        std::filesystem::remove(folder.path() / "menu.dat");
        if (c.file) WriteBytes(folder.path() / "menu.dat", *c.file);
        folders.answers = {folder.text()};
        // Otherwise a message from the previous case could satisfy LastSays.
        messages.Clear();
        QStringList before;
        runner.steps = {
            Runner::Click(kCameraSetupButton),
            Runner::Click(kIdSelect),
            Runner::Choose(1013, 1),
            Runner::Type(kIdVideoLength, "33"),
            Runner::Look([&](DialogWidget& d) { before = FieldTexts(d); }),
            Runner::Click(kIdRead),
            Runner::Look([&](DialogWidget& d) {
                EXPECT_EQ(FieldTexts(d), before);
                EXPECT_TRUE(LastSays(u"menu.dat"));
                EXPECT_TRUE(LastSays(c.reason)) << ToUtf8(messages.Last());
            }),
            Runner::Escape(),
            Runner::Escape(),
        };
        Run();
    }
}

}  // namespace
}  // namespace quorvel
