// Save settings... and Open settings... in the editors: a saved profile generates the
// editor's own bytes again through the reader of `quorvel-cli generate`, an exported card
// opens with every value shown, and what a profile cannot give is said.

#include "app/editor_profiles.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "camera/camera_editor_variants.hpp"
#include "camera/camera_menu_editor.hpp"
#include "common/utf.hpp"
#include "mms/mms_editor.hpp"
#include "mms/mms_editor_variant.hpp"
#include "profile/file_inspection.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_texts.hpp"
#include "profile/settings_export.hpp"
#include "profile/settings_file.hpp"
#include "smtp/smtp_editor.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FakeEditorEnvironment;
using testing::ReadBytes;
using testing::TempFolder;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    const auto bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

void WriteText(const fs::path& file, const std::string& text) {
    testing::WriteBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The files `quorvel-cli generate` makes from a settings file (its passwords all given).
MemoryFileStore Generated(const std::string& text, FakeEditorEnvironment& env,
                          const std::u16string& folder) {
    MemoryFileStore staged;
    const auto read = ReadSettings(text, "profile", u"9947");
    EXPECT_TRUE(read) << read.failure() << "\n" << text;
    if (!read) return staged;
    const auto sections =
        StageRequestedFiles(read.value(), env.settings, env.clock, folder, staged);
    EXPECT_EQ(FirstFailedSection(sections), nullptr);
    return staged;
}

enum class Kind { Camera, Mms, Smtp };

struct EditorRun {
    std::unique_ptr<DialogModel> model;
    ProfileEditor* profile = nullptr;
};

EditorRun OpenEditor(Kind kind, const EditorContext& ctx) {
    EditorRun run;
    if (kind == Kind::Camera) {
        auto editor = std::make_unique<CameraMenuEditor>(ctx);
        run.profile = editor.get();
        run.model = std::move(editor);
    } else if (kind == Kind::Mms) {
        auto editor = std::make_unique<MmsEditor>(ctx, MmsEditorFor(ctx.app.modelIndex()));
        run.profile = editor.get();
        run.model = std::move(editor);
    } else {
        auto editor = std::make_unique<SmtpEditor>(ctx, SmtpEditorFor(ctx.app.modelIndex()));
        run.profile = editor.get();
        run.model = std::move(editor);
    }
    return run;
}

int SelectButton(Kind kind) {
    switch (kind) {
        case Kind::Camera:
            return kIdSelect;
        case Kind::Mms:
            return kMmsSelectButton;
        case Kind::Smtp:
            return kSmtpSelectButton;
    }
    return 0;
}

// Manual settings with passwords, as a user types them.
constexpr char kMessagingProfile[] =
    "[mms]\nmode = \"Manual\"\nconnectionType = \"APN\"\n"
    "url = \"http://mms.example.net/mms\"\napn = \"mms.example.net\"\n"
    "gateway = \"10.10.10.10\"\nport = \"8080\"\naccount = \"mms\"\npassword = \"s3cret\"\n"
    "phoneFormat = \"International\"\nphone1 = \"+4917012345678\"\n"
    "[smtp]\nmode = \"Manual\"\napn = \"internet.example\"\ngprsAccount = \"web\"\n"
    "gprsPassword = \"gprs-pw\"\nsmtpServer = \"smtp.example.org\"\nsmtpPort = \"25\"\n"
    "senderEmail = \"camera@example.org\"\nsenderPassword = \"mail-pw\"\n"
    "recipientEmail = \"ranger@example.org\"\n";

class EditorProfilesTest : public ::testing::Test {
  protected:
    EditorContext Context() {
        EditorContext ctx = env.Context();
        ctx.profiles = &profiles;
        return ctx;
    }
    EditorRun Open(Kind kind, int model) {
        env.app.SelectModel(model - 1);
        EditorRun run = OpenEditor(kind, Context());
        env.folders.answers.push_back(card.text());
        run.model->UserClicks(SelectButton(kind));
        if (kind == Kind::Camera && run.model->HasControl(kIdFolder)) {
            run.model->UserTypes(kIdFolder, card.text());
        }
        env.messages.Clear();
        return run;
    }
    // Open settings... with the profile file at path.
    void OpenProfile(EditorRun& run, const fs::path& path) {
        env.profiles.files.push_back(path.u16string());
        ASSERT_TRUE(run.model->UserClicks(kIdOpenSettings));
    }
    // Save settings... to path, answering the password question (when asked) with yes.
    void SaveProfile(EditorRun& run, const fs::path& path, bool passwords) {
        env.profiles.files.push_back(path.u16string());
        env.profiles.answers.push_back(passwords);
        ASSERT_TRUE(run.model->UserClicks(kIdSaveSettings));
    }

    FakeEditorEnvironment env;
    EditorProfiles profiles{
        {env.app, env.messages, env.profiles, env.files, env.clock, env.settings}};
    TempFolder card;
    TempFolder home;
};

// Every editor class: values as a user gives them (typed, or opened from a profile), the
// editor's own Generate, Save settings..., and the saved profile generated again.
TEST_F(EditorProfilesTest, ASavedProfileGeneratesTheEditorsOwnBytes) {
    struct Row {
        Kind kind;
        int model;
        std::u16string_view file;
    };
    const Row rows[] = {
        {Kind::Camera, 1, u"menu.dat"},  {Kind::Camera, 2, u"menu.dat"},
        {Kind::Camera, 6, u"menu.dat"},  {Kind::Camera, 8, u"menu.dat"},
        {Kind::Camera, 11, u"menu.dat"}, {Kind::Camera, 14, u"menu.dat"},
        {Kind::Mms, 4, u"setup.dat"},    {Kind::Mms, 13, u"setup.dat"},
        {Kind::Smtp, 4, u"smtp.dat"},    {Kind::Smtp, 13, u"smtp.dat"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.model) + " " + ToUtf8(row.file));
        EditorRun run = Open(row.kind, row.model);
        if (row.kind == Kind::Camera) {
            run.model->UserTypes(kIdVideoLength, u"17");
            run.model->UserTypes(kIdIntervalValue, u"42");
        } else {
            WriteText(home.path() / "typed.toml",
                      "model = " + std::to_string(row.model) + "\n" + kMessagingProfile);
            OpenProfile(run, home.path() / "typed.toml");
        }
        ASSERT_TRUE(run.model->UserClicks(row.kind == Kind::Smtp ? kSmtpGenerateButton : kIdOk));
        const auto written = ReadBytes(card.path() / fs::path(row.file));
        ASSERT_FALSE(written.empty()) << ToUtf8(env.messages.Last());

        const fs::path saved = home.path() / "saved.toml";
        env.messages.Clear();
        SaveProfile(run, saved, true);
        EXPECT_EQ(env.messages.Last(),
                  ProfileMessage(ProfileText::ProfileSaved, 2, saved.u16string()));
        const MemoryFileStore again = Generated(ReadText(saved), env, card.text());
        ASSERT_EQ(again.Paths().size(), 1u);
        EXPECT_EQ(again.BytesOf(again.Paths()[0]), written) << ReadText(saved);
        fs::remove(card.path() / fs::path(row.file));
    }
}

// What `quorvel-cli export` writes of a card opens in a fresh editor with every value shown.
TEST_F(EditorProfilesTest, AnExportedCardOpensWithEveryValue) {
    struct Row {
        Kind kind;
        int model;
        FileKind file;
    };
    const Row rows[] = {{Kind::Camera, 2, FileKind::Menu},
                        {Kind::Camera, 14, FileKind::Menu},
                        {Kind::Mms, 4, FileKind::Mms},
                        {Kind::Smtp, 13, FileKind::Smtp}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        // A card written by a profile with values that are not the defaults.
        const std::string source =
            "model = " + std::to_string(row.model) + "\n" +
            (row.kind == Kind::Camera ? std::string("[menu]\nvideoLengthSeconds = 17\n"
                                                    "intervalValue = 42\ncameraMode = 1\n")
                                      : std::string(kMessagingProfile));
        const MemoryFileStore files = Generated(source, env, card.text());
        const std::u16string path = files.Paths()[row.kind == Kind::Smtp ? 1 : 0];
        const FileInspection inspected =
            InspectFile(row.file, files.BytesOf(path), row.model,
                        Addends{env.settings.mmsAddend, env.settings.smtpAddend});
        const auto exported = ExportSettings(row.model, {inspected}, true, "card");
        ASSERT_TRUE(exported) << exported.failure();
        WriteText(home.path() / "exported.toml", exported.value().text);

        EditorRun run = Open(row.kind, row.model);
        OpenProfile(run, home.path() / "exported.toml");
        EXPECT_TRUE(env.messages.Last().starts_with(
            ReadDoneMessage((home.path() / "exported.toml").u16string(), MessageLanguage::English)))
            << ToUtf8(env.messages.Last());
        // Generate writes exactly the card's file: every value was taken.
        ASSERT_TRUE(run.model->UserClicks(row.kind == Kind::Smtp ? kSmtpGenerateButton : kIdOk));
        const auto name = path.substr(path.find_last_of(u"/\\") + 1);
        const auto regenerated = ReadBytes(card.path() / fs::path(name));
        EXPECT_EQ(regenerated, files.BytesOf(path));
        if (row.kind == Kind::Camera) {
            EXPECT_EQ(run.model->control(kIdVideoLength).text, u"17");
            EXPECT_EQ(run.model->control(kIdIntervalValue).text, u"42");
        }
        fs::remove(card.path() / fs::path(name));
    }
}

// Open settings... says what the profile does not give the editor, and changes nothing when
// it gives nothing.
TEST_F(EditorProfilesTest, OpenSaysWhatAProfileDoesNotGive) {
    EditorRun mms = Open(Kind::Mms, 4);
    WriteText(home.path() / "full.toml", std::string("model = 4\n") + kMessagingProfile);
    OpenProfile(mms, home.path() / "full.toml");
    ASSERT_EQ(mms.model->control(kMmsPasswordEdit).text, u"s3cret");

    // Passwords named by variables keep what the fields show; the SMTP part is named.
    std::string withoutPasswords = std::string("model = 4\n") + kMessagingProfile;
    for (const auto& [given, named] :
         {std::pair<std::string, std::string>{"password = \"s3cret\"", "password-env = \"X1\""},
          {"gprsPassword = \"gprs-pw\"", "gprsPassword-env = \"X2\""},
          {"senderPassword = \"mail-pw\"", "senderPassword-env = \"X3\""}}) {
        withoutPasswords.replace(withoutPasswords.find(given), given.size(), named);
    }
    WriteText(home.path() / "named.toml", withoutPasswords);
    mms.model->UserTypes(kMmsAccountEdit, u"changed");
    OpenProfile(mms, home.path() / "named.toml");
    EXPECT_EQ(mms.model->control(kMmsPasswordEdit).text, u"s3cret");
    EXPECT_EQ(mms.model->control(kMmsAccountEdit).text, u"mms");
    ASSERT_FALSE(env.messages.shown.empty());
    EXPECT_EQ(env.messages.shown.back().detail,
              ProfileMessage(ProfileText::PasswordsKept, 2) + u"\n" +
                  ProfileMessage(ProfileText::OtherFilesNotShown, 2, u"smtp.dat"));

    // A profile without settings for the editor, and one that cannot be read, leave it as is.
    struct Row {
        std::string text;
        std::u16string message;
        std::u16string detailPart;
    };
    const fs::path path = home.path() / "other.toml";
    const Row rows[] = {
        {"model = 4\n[menu]\nvideoLengthSeconds = 17\n",
         ProfileMessage(ProfileText::NoSettingsForEditor, 2, path.u16string(), u"setup.dat"), u""},
        {"model = 4\n[mms]\npicturesPerDay = 1000\n",
         ProfileMessage(ProfileText::ProfileUnusable, 2, path.u16string()), u"picturesPerDay"},
        {"model = 4\n[mms\n", ProfileMessage(ProfileText::ProfileUnusable, 2, path.u16string()),
         u"other.toml"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        WriteText(path, row.text);
        OpenProfile(mms, path);
        ASSERT_FALSE(env.messages.shown.empty());
        EXPECT_EQ(env.messages.shown.back().text, row.message);
        EXPECT_NE(env.messages.shown.back().detail.find(row.detailPart), std::u16string::npos)
            << ToUtf8(env.messages.shown.back().detail);
        EXPECT_EQ(mms.model->control(kMmsAccountEdit).text, u"mms");
    }
    EXPECT_FALSE(fs::exists(card.path() / "setup.dat"));
}

// Save settings... asks about passwords only where one is shown, refuses what Generate
// refuses before any file is chosen, and writes nothing when the choice is cancelled.
TEST_F(EditorProfilesTest, SaveAsksAboutPasswordsAndRefusesWhatGenerateRefuses) {
    EditorRun smtp = Open(Kind::Smtp, 4);
    WriteText(home.path() / "full.toml", std::string("model = 4\n") + kMessagingProfile);
    OpenProfile(smtp, home.path() / "full.toml");

    SaveProfile(smtp, home.path() / "without.toml", false);
    SaveProfile(smtp, home.path() / "with.toml", true);
    EXPECT_EQ(env.profiles.questions,
              std::vector<std::u16string>(2, ProfileMessage(ProfileText::IncludePasswords, 2)));
    const std::string without = ReadText(home.path() / "without.toml");
    EXPECT_EQ(without.find("mail-pw"), std::string::npos);
    EXPECT_NE(without.find("senderPassword-env = "), std::string::npos);
    EXPECT_NE(ReadText(home.path() / "with.toml").find("senderPassword = 'mail-pw'"),
              std::string::npos)
        << ReadText(home.path() / "with.toml");
#if !defined(_WIN32)
    EXPECT_EQ(fs::status(home.path() / "with.toml").permissions() & fs::perms::all,
              fs::perms(0600));
#endif

    // Nothing typed in Manual mode: Generate's own message, and no file is asked for.
    EditorRun mms = Open(Kind::Mms, 4);
    mms.model->UserChooses(kMmsModeList, 1);
    mms.model->UserClicks(kIdOk);
    const std::u16string generateSays = env.messages.Last();
    ASSERT_FALSE(generateSays.empty());
    env.messages.Clear();
    const int asked = env.profiles.saveCalls;
    mms.model->UserClicks(kIdSaveSettings);
    EXPECT_EQ(env.messages.Last(), generateSays);
    EXPECT_EQ(env.profiles.saveCalls, asked);

    // A camera without a password: no question; a cancelled choice writes and says nothing.
    EditorRun camera = Open(Kind::Camera, 1);
    const std::size_t questions = env.profiles.questions.size();
    camera.model->UserClicks(kIdSaveSettings);  // nothing scripted: cancelled
    EXPECT_TRUE(env.messages.shown.empty());
    SaveProfile(camera, home.path() / "camera.toml", true);
    EXPECT_EQ(env.profiles.questions.size(), questions);
    EXPECT_TRUE(fs::exists(home.path() / "camera.toml"));
}

}  // namespace
}  // namespace quorvel
