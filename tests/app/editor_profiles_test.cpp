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
#include "inspection/file_inspection.hpp"
#include "mms/mms_editor.hpp"
#include "mms/mms_editor_variant.hpp"
#include "profile/profile_error_text.hpp"
#include "profile/profile_export.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_merging.hpp"
#include "profile/profile_reading.hpp"
#include "profile/profile_texts.hpp"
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

// The files `quorvel-cli generate` makes from a profile (its passwords all given).
MemoryFileStore Generated(const std::string& text, FakeEditorEnvironment& env,
                          const std::u16string& folder) {
    MemoryFileStore staged;
    const auto read = ReadProfile(text, "profile", u"9947");
    EXPECT_TRUE(read) << ProfileErrorLine(read.failure()) << "\n" << text;
    if (!read) return staged;
    const auto sections =
        StageRequestedFiles(read.value(), env.configuration, env.clock, folder, staged);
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
    testing::MemoryPreferenceStore preferences;
    EditorProfiles profiles{{env.app, preferences, env.messages, env.profiles, env.files, env.clock,
                             env.configuration}};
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
                  ProfileMessage(ProfileText::ProfileSaved, Language::English, saved.u16string()));
        const MemoryFileStore again = Generated(ReadText(saved), env, card.text());
        ASSERT_EQ(again.Paths().size(), 1u);
        EXPECT_EQ(again.BytesOf(again.Paths()[0]), written) << ReadText(saved);
        fs::remove(card.path() / fs::path(row.file));
        fs::remove(saved);  // the next row's model is another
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
                        Addends{env.configuration.mmsAddend, env.configuration.smtpAddend});
        const auto exported = ExportProfile(row.model, {inspected}, true, "card");
        ASSERT_TRUE(exported) << exported.failure();
        WriteText(home.path() / "exported.toml", exported.value().text);

        EditorRun run = Open(row.kind, row.model);
        OpenProfile(run, home.path() / "exported.toml");
        EXPECT_TRUE(env.messages.Last().starts_with(
            ReadDoneMessage((home.path() / "exported.toml").u16string(), Language::English)))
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
              ProfileMessage(ProfileText::PasswordsKept, Language::English) + u"\n" +
                  ProfileMessage(ProfileText::OtherFilesNotShown, Language::English, u"smtp.dat"));

    // A profile without settings for the editor, and one that cannot be read, leave it as is.
    struct Row {
        std::string text;
        std::u16string message;
        std::u16string detailPart;
    };
    const fs::path path = home.path() / "other.toml";
    const Row rows[] = {
        {"model = 4\n[menu]\nvideoLengthSeconds = 17\n",
         ProfileMessage(ProfileText::NoSettingsForEditor, Language::English, path.u16string(),
                        u"setup.dat"),
         u""},
        {"model = 4\n[mms]\npicturesPerDay = 1000\n",
         ProfileMessage(ProfileText::ProfileUnusable, Language::English, path.u16string()),
         u"picturesPerDay"},
        {"model = 4\n[mms\n",
         ProfileMessage(ProfileText::ProfileUnusable, Language::English, path.u16string()),
         u"Line 2, column 5 is not valid profile text (TOML):\n"},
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

// A German interface says in German why a profile cannot be opened: what the reader refuses
// and what Generate refuses alike.
TEST_F(EditorProfilesTest, AGermanInterfaceSaysInGermanWhyAProfileCannotBeOpened) {
    EditorRun mms = Open(Kind::Mms, 4);
    env.app.SelectLanguage(2);  // German
    struct Row {
        std::string text;
        std::u16string german;
        std::u16string english;
    };
    const Row rows[] = {
        {"model = 4\n[mms]\npicturesPerDay = 1000\n",
         u"[mms] picturesPerDay: 1000 liegt außerhalb von 0..99", u"is outside"},
        {"model = 11\n[mms]\n", u"[mms]: Modell 11 (Quorvel KJ3) hat keine MMS-Einstellungen",
         u"has no MMS settings"},
        {"model = 4\n[mms]\n",
         std::u16string(MessageText(Message::PhoneEmailError0, Language::German)),
         std::u16string(MessageText(Message::PhoneEmailError0, Language::English))},
    };
    const fs::path path = home.path() / "refused.toml";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        ASSERT_NE(row.german, row.english);
        WriteText(path, row.text);
        OpenProfile(mms, path);
        ASSERT_FALSE(env.messages.shown.empty());
        const auto& shown = env.messages.shown.back();
        EXPECT_EQ(shown.text,
                  ProfileMessage(ProfileText::ProfileUnusable, Language::German, path.u16string()));
        EXPECT_NE(shown.detail.find(row.german), std::u16string::npos) << ToUtf8(shown.detail);
        EXPECT_EQ(shown.detail.find(row.english), std::u16string::npos) << ToUtf8(shown.detail);
    }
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
              std::vector<std::u16string>(
                  2, ProfileMessage(ProfileText::IncludePasswords, Language::English)));
    const std::string without = ReadText(home.path() / "without.toml");
    EXPECT_EQ(without.find("mail-pw"), std::string::npos);
    EXPECT_NE(without.find("senderPassword-env = "), std::string::npos);
    EXPECT_NE(ReadText(home.path() / "with.toml").find("senderPassword = \"mail-pw\""),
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

// Each editor saves its part into the same profile: the parts saved before stay (a password
// in clear keeps the file private), and the profile writes every editor's own bytes again.
TEST_F(EditorProfilesTest, AProfileGathersThePartsOfEveryEditor) {
    const fs::path kb2 = home.path() / "kb2.toml";
    const fs::path typed = home.path() / "typed.toml";
    WriteText(typed, std::string("model = 4\n") + kMessagingProfile);
    EditorRun camera = Open(Kind::Camera, 4);
    camera.model->UserTypes(kIdVideoLength, u"17");
    env.profiles.files.push_back(kb2.u16string());  // no password: no question
    ASSERT_TRUE(camera.model->UserClicks(kIdSaveSettings));
    EditorRun mms = Open(Kind::Mms, 4);
    OpenProfile(mms, typed);
    SaveProfile(mms, kb2, true);  // with its password
    EditorRun smtp = Open(Kind::Smtp, 4);
    OpenProfile(smtp, typed);
    SaveProfile(smtp, kb2, false);  // without its passwords
    ASSERT_EQ(env.messages.shown.back().text,
              ProfileMessage(ProfileText::ProfileSaved, Language::English, kb2.u16string()));
    EXPECT_EQ(env.messages.shown.back().detail,
              ProfileMessage(ProfileText::ProfileHolds, Language::English,
                             u"menu.dat, setup.dat, smtp.dat"));
    // No part was there before: only the password questions were asked.
    EXPECT_EQ(env.profiles.questions,
              std::vector<std::u16string>(
                  2, ProfileMessage(ProfileText::IncludePasswords, Language::English)));
    const std::string text = ReadText(kb2);
    EXPECT_NE(text.find("password = \"s3cret\""), std::string::npos) << text;
    EXPECT_EQ(text.find("mail-pw"), std::string::npos) << text;
#if !defined(_WIN32)
    EXPECT_EQ(fs::status(kb2).permissions() & fs::perms::all, fs::perms(0600));
#endif

    // Every editor's Generate writes what the profile generates.
    for (auto [run, button] : {std::pair{&camera, kIdOk}, std::pair{&mms, kIdOk},
                               std::pair{&smtp, kSmtpGenerateButton}}) {
        ASSERT_TRUE(run->model->UserClicks(button));
    }
    const auto read = ReadProfile(
        text, "kb2", u"9947", [](std::string_view, std::string_view field, std::string_view) {
            return std::optional<std::u16string>(field == "senderPassword" ? u"mail-pw"
                                                                           : u"gprs-pw");
        });
    ASSERT_TRUE(read) << ProfileErrorLine(read.failure()) << "\n" << text;
    MemoryFileStore again;
    StageRequestedFiles(read.value(), env.configuration, env.clock, card.text(), again);
    ASSERT_EQ(again.Paths().size(), 3u);
    for (const std::u16string& path : again.Paths()) {
        EXPECT_EQ(ReadBytes(fs::path(path)), again.BytesOf(path)) << ToUtf8(path);
    }
}

// Saving a part the profile holds asks first and replaces only that part; another model's
// profile is refused with why; a file that is no profile is replaced whole only when the
// user says so. No answer changes a file the user said No to.
TEST_F(EditorProfilesTest, SavingIntoAFileThatExistsAsksOrRefuses) {
    const fs::path kb2 = home.path() / "kb2.toml";
    WriteText(home.path() / "typed.toml", std::string("model = 4\n") + kMessagingProfile);
    WriteText(kb2,
              "# mine\nmodel = 4\n\n[menu]\nvideoLengthSeconds = 17  # kept\n\n"
              "[mms]\nmode = \"Manual\"\npassword = \"old-pw\"\n\n[smtp]\nmode = \"Auto\"\n");
#if !defined(_WIN32)
    fs::permissions(kb2, fs::perms(0644), fs::perm_options::replace);
#endif
    EditorRun smtp = Open(Kind::Smtp, 4);
    OpenProfile(smtp, home.path() / "typed.toml");
    const std::u16string replace =
        ProfileMessage(ProfileText::ReplaceSmtpPart, Language::English, u"kb2.toml");

    const std::string before = ReadText(kb2);
    env.profiles.files.push_back(kb2.u16string());
    env.profiles.answers = {false};
    env.messages.Clear();
    ASSERT_TRUE(smtp.model->UserClicks(kIdSaveSettings));
    EXPECT_EQ(env.profiles.questions, std::vector<std::u16string>{replace});
    EXPECT_EQ(ReadText(kb2), before);
    EXPECT_TRUE(env.messages.shown.empty());

    env.profiles.files.push_back(kb2.u16string());
    env.profiles.answers = {true, false};  // replace, without the passwords
    ASSERT_TRUE(smtp.model->UserClicks(kIdSaveSettings));
    const std::string merged = ReadText(kb2);
    EXPECT_NE(merged.find("videoLengthSeconds = 17  # kept\n"), std::string::npos) << merged;
    EXPECT_NE(merged.find("password = \"old-pw\"\n"), std::string::npos) << merged;
    EXPECT_NE(merged.find("senderPassword-env = "), std::string::npos) << merged;
    EXPECT_EQ(merged.find("mode = \"Auto\""), std::string::npos) << merged;
    ASSERT_TRUE(ExistingProfileOf(merged));
    EXPECT_EQ(ExistingProfileOf(merged)->parts, (std::vector<std::string>{"menu", "mms", "smtp"}));
#if !defined(_WIN32)
    // The MMS password it keeps makes the file its owner's only.
    EXPECT_EQ(fs::status(kb2).permissions() & fs::perms::all, fs::perms(0600));
#endif

    // Another model's profile, in a German interface: refused, in German, and unchanged.
    env.app.SelectLanguage(2);
    const fs::path ka1 = home.path() / "ka1.toml";
    WriteText(ka1, "model = \"Quorvel KA1\"\n[menu]\n");
    env.profiles.files.push_back(ka1.u16string());
    env.profiles.questions.clear();
    ASSERT_TRUE(smtp.model->UserClicks(kIdSaveSettings));
    EXPECT_TRUE(env.profiles.questions.empty());
    ASSERT_FALSE(env.messages.shown.empty());
    EXPECT_EQ(env.messages.shown.back().text,
              ProfileMessage(ProfileText::ProfileNotSaved, Language::German, ka1.u16string()));
    EXPECT_EQ(env.messages.shown.back().detail,
              u"Es ist ein Profil für Quorvel KA1, diese Einstellungen sind für Quorvel KB2. "
              u"Wählen Sie eine andere Datei.");
    EXPECT_EQ(ReadText(ka1), "model = \"Quorvel KA1\"\n[menu]\n");

    // A file that is no profile: replaced whole, only after Yes.
    const fs::path notes = home.path() / "notes.toml";
    for (const bool yes : {false, true}) {
        WriteText(notes, "model = 4\n[smtp\n");
        env.profiles.files.push_back(notes.u16string());
        env.profiles.questions.clear();
        env.profiles.answers = {yes, false};
        ASSERT_TRUE(smtp.model->UserClicks(kIdSaveSettings));
        ASSERT_FALSE(env.profiles.questions.empty());
        EXPECT_EQ(env.profiles.questions.front(),
                  ProfileMessage(ProfileText::ReplaceNotAProfile, Language::German, u"notes.toml"));
        const std::string now = ReadText(notes);
        EXPECT_EQ(now == "model = 4\n[smtp\n", !yes) << now;
        if (yes) {
            EXPECT_EQ(ExistingProfileOf(now)->parts, std::vector<std::string>{"smtp"});
        }
    }
}

// A profile saved without its passwords opens in a fresh editor: the rest is shown, the
// password fields keep what they showed (here nothing), and Generate asks for the password as
// usual. The stand-in the file was made with shows nowhere.
TEST_F(EditorProfilesTest, AProfileWithoutPasswordsOpensInAFreshEditor) {
    WriteText(home.path() / "typed.toml", std::string("model = 4\n") + kMessagingProfile);
    const fs::path saved = home.path() / "saved.toml";
    {
        EditorRun smtp = Open(Kind::Smtp, 4);
        OpenProfile(smtp, home.path() / "typed.toml");
        SaveProfile(smtp, saved, false);
        EditorRun mms = Open(Kind::Mms, 4);
        OpenProfile(mms, home.path() / "typed.toml");
        SaveProfile(mms, saved, false);
    }
    struct Row {
        Kind kind;
        std::vector<int> passwordFields;
        int generate;
        std::u16string_view refusal;  // Generate's, with the password fields empty
    };
    const Row rows[] = {
        {Kind::Smtp,
         {kSmtpGprsPasswordEdit, kSmtpSenderPasswordEdit},
         kSmtpGenerateButton,
         u"Sender Email Password"},
        {Kind::Mms, {kMmsPasswordEdit}, kIdOk, u""},
    };
    for (const Row& row : rows) {
        EditorRun fresh = Open(row.kind, 4);
        OpenProfile(fresh, saved);
        ASSERT_FALSE(env.messages.shown.empty());
        EXPECT_TRUE(env.messages.shown.back().text.starts_with(
            ReadDoneMessage(saved.u16string(), Language::English)))
            << ToUtf8(env.messages.shown.back().text) << ToUtf8(env.messages.shown.back().detail);
        EXPECT_TRUE(env.messages.shown.back().detail.starts_with(
            ProfileMessage(ProfileText::PasswordsKept, Language::English)));
        for (int field : row.passwordFields) EXPECT_EQ(fresh.model->control(field).text, u"");
        for (const testing::ShownMessage& message : env.messages.shown) {
            EXPECT_EQ((message.text + message.detail).find(u"stand-in"), std::u16string::npos);
        }
        if (row.kind == Kind::Smtp) {
            EXPECT_EQ(fresh.model->control(kSmtpSenderEmailEdit).text, u"camera@example.org");
        } else {
            EXPECT_EQ(fresh.model->control(kMmsAccountEdit).text, u"mms");
        }
        env.messages.Clear();
        fresh.model->UserClicks(row.generate);
        if (!row.refusal.empty()) {
            EXPECT_EQ(env.messages.Last(), row.refusal);
            EXPECT_FALSE(fs::exists(card.path() / "smtp.dat"));
        } else {
            EXPECT_TRUE(fs::exists(card.path() / "setup.dat")) << ToUtf8(env.messages.Last());
        }
    }
}

// The profile dialogs start where a profile was last saved or opened in this run, the same
// place for every editor (and Apply profile to card, through the state of the run).
TEST_F(EditorProfilesTest, TheNextProfileDialogStartsAtTheLastProfile) {
    EditorRun camera = Open(Kind::Camera, 1);
    const fs::path saved = home.path() / "ka1.toml";
    env.profiles.files.push_back(saved.u16string());
    ASSERT_TRUE(camera.model->UserClicks(kIdSaveSettings));
    EXPECT_EQ(env.app.lastProfile(), saved.u16string());
    EditorRun again = Open(Kind::Camera, 1);
    OpenProfile(again, saved);
    env.profiles.files.push_back((home.path() / "menu.toml").u16string());
    again.model->UserClicks(kIdSaveSettings);
    ASSERT_EQ(env.profiles.suggested.size(), 3u);
    // The first in the Documents folder, never relative to the folder the program runs in.
    EXPECT_EQ(env.profiles.suggested[0],
              (fs::path(env.configuration.userFolders.documents) / "menu.toml").u16string());
    EXPECT_EQ(env.profiles.suggested[1], saved.u16string());  // Open starts on it
    EXPECT_EQ(env.profiles.suggested[2], (home.path() / "menu.toml").u16string());
}

}  // namespace
}  // namespace quorvel
