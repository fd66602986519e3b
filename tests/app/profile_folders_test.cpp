// Where the dialogs of Save settings..., Open settings... and Apply profile to card... start:
// at the last profile, remembered across runs in the stored preferences, else in the Documents
// folder; never at a path relative to the folder the program runs in (for a program started
// from its shortcut, the installation folder).
#include "app/profile_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/editor_profiles.hpp"
#include "app/main_window_model.hpp"
#include "app/startup.hpp"
#include "app/stored_preferences.hpp"
#include "camera/camera_editor_variants.hpp"
#include "camera/camera_menu_editor.hpp"
#include "common/services/link_opener.hpp"
#include "common/utf.hpp"
#include "profile/profile_texts.hpp"
#include "scripted_dialog_runner.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::FakeEditorEnvironment;
using testing::FixedSystemLanguage;
using testing::MemoryPreferenceStore;
using testing::TempFolder;

TEST(ProfileFolder, TheLastProfilesFolderWhileItIsThereElseDocuments) {
    const TempFolder documents;
    const TempFolder profiles;
    const UserFolders folders{u"/no/home", documents.text()};
    const std::u16string kept = (profiles.path() / "kb2.toml").u16string();
    struct Case {
        const char* what;
        std::u16string last;
        std::u16string folder;
        std::u16string toOpen;
    };
    const Case cases[] = {
        {"no profile yet", u"", documents.text(), documents.text()},
        {"a relative path, stored by hand", u"menu.toml", documents.text(), documents.text()},
        {"a folder that is gone (a card pulled out)",
         (profiles.path() / "pulled" / "kb2.toml").u16string(), documents.text(), documents.text()},
        {"a folder that is there", kept, profiles.text(), kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ProfileFolder(c.last, folders), c.folder);
        EXPECT_EQ(ProfileToOpen(c.last, folders), c.toOpen);
        const fs::path suggested(SuggestedProfile(c.last, folders, u"smtp.dat"));
        EXPECT_TRUE(suggested.is_absolute()) << suggested;
        EXPECT_EQ(suggested, fs::path(c.folder) / "smtp.toml");
    }
}

class IgnoredLinks : public LinkOpener {
  public:
    bool Open(std::u16string_view /*address*/) override { return true; }
};

// One run of the program over the preferences that outlive it: start-up, an editor with Save
// settings... and Open settings..., and the main window with Apply profile to card....
class ProgramRun {
  public:
    ProgramRun(MemoryPreferenceStore& store, const UserFolders& folders) : store_(store) {
        env.app = StartUp(store, FixedSystemLanguage(1033));
        env.configuration.userFolders = folders;
    }

    std::unique_ptr<DialogModel> OpenCameraEditor() {
        EditorContext ctx = env.Context();
        ctx.profiles = &profiles_;
        return quorvel::OpenCameraEditor(ctx);
    }
    MainWindowModel OpenMainWindow() {
        return MainWindowModel(MainWindowServices{env.app, store_, env.messages, links_, runner_,
                                                  env.profiles, env.folders, env.files, env.clock,
                                                  env.configuration});
    }

    FakeEditorEnvironment env;

  private:
    MemoryPreferenceStore& store_;
    EditorProfiles profiles_{
        {env.app, store_, env.messages, env.profiles, env.files, env.clock, env.configuration}};
    IgnoredLinks links_;
    testing::ScriptedDialogRunner runner_;
};

class ProfileFoldersAcrossRunsTest : public ::testing::Test {
  protected:
    MemoryPreferenceStore store;
    TempFolder home;
    TempFolder documents;
    TempFolder kept;  // where the user keeps profiles
    UserFolders folders{home.text(), documents.text()};
};

TEST_F(ProfileFoldersAcrossRunsTest, TheDialogsStartAtTheProfileOfTheLastRun) {
    const std::u16string saved = (kept.path() / "ka1.toml").u16string();
    {
        ProgramRun first(store, folders);
        const auto editor = first.OpenCameraEditor();
        first.env.profiles.files = {saved};
        ASSERT_TRUE(editor->UserClicks(kIdSaveSettings));
        ASSERT_TRUE(fs::exists(fs::path(saved))) << ToUtf8(first.env.messages.Last());
        // The first run knows no profile: the Documents folder, as a full path.
        EXPECT_EQ(first.env.profiles.suggested,
                  std::vector<std::u16string>{(documents.path() / "menu.toml").u16string()});
        EXPECT_EQ(store.texts[std::string(kLastProfilePreference)], saved);
    }

    ProgramRun second(store, folders);
    EXPECT_EQ(second.env.app.lastProfile(), saved);
    const auto editor = second.OpenCameraEditor();
    ASSERT_TRUE(editor->UserClicks(kIdSaveSettings));  // cancelled
    ASSERT_TRUE(editor->UserClicks(kIdOpenSettings));  // cancelled
    MainWindowModel window = second.OpenMainWindow();
    ASSERT_TRUE(window.UserClicks(kApplyProfileButton));  // cancelled
    EXPECT_EQ(second.env.profiles.suggested,
              (std::vector<std::u16string>{(kept.path() / "menu.toml").u16string(), saved, saved}));
    for (const std::u16string& start : second.env.profiles.suggested) {
        EXPECT_TRUE(fs::path(start).is_absolute()) << ToUtf8(start);
    }

    // A profile applied from elsewhere is the next run's start; the card's folder dialog starts
    // where an editor opens without a card.
    const fs::path other = home.path() / "other.toml";
    testing::WriteBytes(other, {'m', 'o', 'd', 'e', 'l', ' ', '=', ' ', '1', '\n'});
    second.env.profiles.files = {other.u16string()};
    ASSERT_TRUE(window.UserClicks(kApplyProfileButton));  // the card's folder is cancelled
    EXPECT_EQ(second.env.folders.starts, std::vector<std::u16string>{NoCardFolder(folders)});
    EXPECT_EQ(store.texts[std::string(kLastProfilePreference)], other.u16string());
    EXPECT_EQ(ProgramRun(store, folders).env.app.lastProfile(), other.u16string());
}

// The preference is written only for a new profile, and a store that refuses it is silent: the
// run still starts the next dialog there.
TEST_F(ProfileFoldersAcrossRunsTest, OnlyANewProfileIsStoredAndAFailedWriteIsSilent) {
    store.keyExists = true;
    const std::u16string saved = (kept.path() / "ka1.toml").u16string();
    ProgramRun run(store, folders);
    const auto editor = run.OpenCameraEditor();
    run.env.profiles.files = {saved, saved};
    ASSERT_TRUE(editor->UserClicks(kIdSaveSettings));
    ASSERT_TRUE(editor->UserClicks(kIdOpenSettings));
    EXPECT_EQ(std::count(store.writes.begin(), store.writes.end(), "lastProfile"), 1);

    store.canWrite = false;
    const std::u16string elsewhere = (documents.path() / "spare.toml").u16string();
    run.env.profiles.files = {elsewhere};
    run.env.messages.Clear();
    ASSERT_TRUE(editor->UserClicks(kIdSaveSettings));
    ASSERT_EQ(run.env.messages.shown.size(), 1u);
    EXPECT_EQ(run.env.messages.Last(),
              ProfileMessage(ProfileText::ProfileSaved, Language::English, elsewhere));
    EXPECT_EQ(run.env.app.lastProfile(), elsewhere);
    EXPECT_EQ(store.texts[std::string(kLastProfilePreference)], saved);
}

}  // namespace
}  // namespace quorvel
