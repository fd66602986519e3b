// The editors and the cards: every editor class opens on the only card inserted, and a folder
// on a card pulled out, whose mount folder stays behind, is refused by Generate, Default and
// Read with the card's name, nothing written there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "camera/camera_menu_editor.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/dialog/control.hpp"
#include "common/files/output_path.hpp"
#include "common/utf.hpp"
#include "mms/mms_editor.hpp"
#include "smtp/smtp_editor.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using namespace quorvel::testing;

struct EditorOfAClass {
    std::string what;
    int model;
    std::function<std::unique_ptr<DialogModel>(const EditorContext&)> open;
    int folderEdit;
    int generateButton;
    int defaultButton;  // 0: the editor has none
};

// The first model of each of the ten editor classes.
std::vector<EditorOfAClass> OneEditorOfEachClass() {
    std::vector<EditorOfAClass> editors;
    std::set<int> seen;
    for (int model = 1; model <= kModelCount; ++model) {
        const std::string name = " of model " + std::to_string(model);
        if (seen.insert(DialogTemplateOf(CameraEditorFor(model))).second) {
            editors.push_back(
                {"camera editor" + name, model, OpenCameraEditor, kIdFolder, kIdOk, kIdDefault});
        }
        if (IsMmsAvailable(model) && seen.insert(DialogTemplateOf(MmsEditorFor(model))).second) {
            editors.push_back(
                {"MMS editor" + name, model, OpenMmsEditor, kMmsFolderEdit, kIdOk, 0});
        }
        if (IsSmtpAvailable(model) && seen.insert(DialogTemplateOf(SmtpEditorFor(model))).second) {
            editors.push_back({"SMTP editor" + name, model, OpenSmtpEditor, kSmtpFolderEdit,
                               kSmtpGenerateButton, 0});
        }
    }
    return editors;
}

class EditorsOnCardsTest : public ::testing::Test {
  protected:
    std::unique_ptr<DialogModel> Open(const EditorOfAClass& editor,
                                      Language language = Language::English) {
        env.app = AppState(false);
        env.app.RestoreLanguage(static_cast<std::uint32_t>(LanguageNumber(language)));
        env.app.SelectModel(editor.model - 1);
        return editor.open(env.Context());
    }
    RemovableVolume Trailcam() const {
        return {mount.path(), u"/media/ann/TRAILCAM", u"TRAILCAM", 0, u"FAT"};
    }

    FakeEditorEnvironment env;
    TempFolder mount;  // the card's mount folder, left behind when the card is pulled out
    TempFolder other;
};

TEST_F(EditorsOnCardsTest, EveryEditorOpensOnTheOnlyCardInserted) {
    const std::vector<EditorOfAClass> editors = OneEditorOfEachClass();
    ASSERT_EQ(editors.size(), 10u);
    for (const EditorOfAClass& kind : editors) {
        SCOPED_TRACE(kind.what);
        env.cards = ListedCards();
        env.cards.Insert(Trailcam());
        EXPECT_EQ(Open(kind)->control(kind.folderEdit).text, mount.text());

        // Which of two cards the user wants is no safe guess.
        env.cards.Insert({other.path(), u"/media/ann/CAM2", u"CAM2"});
        EXPECT_EQ(Open(kind)->control(kind.folderEdit).text, NoCardFolder(kTestUserFolders));

        env.cards = ListedCards();
        EXPECT_EQ(Open(kind)->control(kind.folderEdit).text, NoCardFolder(kTestUserFolders));
        // Opening takes what the last look found and never waits for a fresh one.
        EXPECT_EQ(env.cards.freshLooks, 0);
    }
}

// Without a card the first Generate writes into the user's Documents folder on Windows (never
// the root of C:, where a standard user may not create files), into the home folder elsewhere.
TEST_F(EditorsOnCardsTest, WithoutACardTheFirstGenerateWritesIntoTheUsersFolder) {
    TempFolder home;
    TempFolder documents;
    env.configuration.userFolders = {home.text(), documents.text()};
#if defined(_WIN32)
    const TempFolder& expected = documents;
    const TempFolder& untouched = home;
#else
    const TempFolder& expected = home;
    const TempFolder& untouched = documents;
#endif
    const EditorOfAClass camera = OneEditorOfEachClass().front();
    const auto editor = Open(camera);
    EXPECT_EQ(editor->control(camera.folderEdit).text, expected.text());
    ASSERT_TRUE(editor->UserClicks(kIdOk));
    EXPECT_EQ(env.messages.Last(), u"Camera menu configuration file is generated");
    EXPECT_EQ(expected.FileNames(), std::vector<std::string>{"menu.dat"});
    EXPECT_TRUE(untouched.FileNames().empty());
    // A cancelled folder choice keeps it.
    ASSERT_TRUE(editor->UserClicks(kIdSelect));
    EXPECT_EQ(editor->control(camera.folderEdit).text, expected.text());
}

// The folder choice starts at the folder the field shows, or, when that is no full path, where
// the editor opened: never in the folder the program runs in.
TEST_F(EditorsOnCardsTest, TheFolderChoiceStartsAtAFullPath) {
    env.configuration.userFolders = {mount.text(), other.text()};
    const std::u16string opened = NoCardFolder(env.configuration.userFolders);
    const TempFolder chosen;
    for (const EditorOfAClass& kind : OneEditorOfEachClass()) {
        SCOPED_TRACE(kind.what);
        const auto editor = Open(kind);
        const int select = kind.folderEdit == kIdFolder        ? kIdSelect
                           : kind.folderEdit == kMmsFolderEdit ? kMmsSelectButton
                                                               : kSmtpSelectButton;
        env.folders.starts.clear();
        for (const std::u16string_view typed : {u"", u"card"}) {
            ASSERT_TRUE(editor->UserTypes(kind.folderEdit, std::u16string(typed)));
            ASSERT_TRUE(editor->UserClicks(select));  // cancelled
        }
        ASSERT_TRUE(editor->UserTypes(kind.folderEdit, chosen.text()));
        ASSERT_TRUE(editor->UserClicks(select));
        EXPECT_EQ(env.folders.starts, (std::vector<std::u16string>{opened, opened, chosen.text()}));
    }
}

TEST_F(EditorsOnCardsTest, APulledCardIsNamedAndNeverWrittenAround) {
    for (const EditorOfAClass& kind : OneEditorOfEachClass()) {
        SCOPED_TRACE(kind.what);
        env.cards = ListedCards();
        env.cards.Insert(Trailcam());
        const auto editor = Open(kind);
        env.cards.inserted.clear();  // pulled out; the mount folder stays

        std::vector<int> buttons = {kind.generateButton, kIdRead};
        if (kind.defaultButton != 0) buttons.push_back(kind.defaultButton);
        for (int button : buttons) {
            SCOPED_TRACE(button);
            env.messages.Clear();
            ASSERT_TRUE(editor->UserClicks(button));
            ASSERT_EQ(env.messages.shown.size(), 1u) << ToUtf8(env.messages.Last());
            EXPECT_EQ(env.messages.shown[0].text, u"The card TRAILCAM is no longer inserted.");
            EXPECT_EQ(env.messages.shown[0].detail,
                      u"Insert the card again, or choose another folder.");
        }
        EXPECT_TRUE(mount.FileNames().empty());
    }
}

TEST_F(EditorsOnCardsTest, TheMessageFollowsTheInterfaceLanguage) {
    const EditorOfAClass camera = OneEditorOfEachClass().front();
    env.cards.Insert(Trailcam());
    const auto editor = Open(camera, Language::German);  // German
    env.cards.inserted.clear();
    ASSERT_TRUE(editor->UserClicks(kIdOk));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, u"Die Karte TRAILCAM ist nicht mehr eingesteckt.");
    EXPECT_EQ(env.messages.shown[0].detail,
              u"Bitte stecken Sie die Karte wieder ein oder wählen Sie einen anderen Ordner.");
}

TEST_F(EditorsOnCardsTest, TheCardPutBackIsWritten) {
    const EditorOfAClass camera = OneEditorOfEachClass().front();
    env.cards.Insert(Trailcam());
    const auto editor = Open(camera);
    env.cards.inserted.clear();
    ASSERT_TRUE(editor->UserClicks(kIdOk));
    EXPECT_TRUE(mount.FileNames().empty());

    env.cards.inserted = {Trailcam()};
    env.messages.Clear();
    ASSERT_TRUE(editor->UserClicks(kIdOk));
    EXPECT_EQ(env.messages.Last(), u"Camera menu configuration file is generated");
    EXPECT_EQ(mount.FileNames(), std::vector<std::string>{"menu.dat"});
    const std::vector<std::uint8_t> settings = ReadBytes(mount.path() / "menu.dat");
    ASSERT_TRUE(editor->UserClicks(kIdDefault));  // the factory record in its place
    EXPECT_NE(ReadBytes(mount.path() / "menu.dat"), settings);
}

}  // namespace
}  // namespace quorvel
