// A profile made from an editor's Generate writes the same bytes again through the
// profile reader and the staging of `quorvel-cli generate`.

#include <gtest/gtest.h>

#include <memory>

#include "camera/camera_editor_variants.hpp"
#include "camera/camera_menu_editor.hpp"
#include "camera/menu_file.hpp"
#include "common/utf.hpp"
#include "mms/mms_file.hpp"
#include "profile/profile_error_text.hpp"
#include "profile/profile_file.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_reading.hpp"
#include "profile/profile_saving.hpp"
#include "smtp/smtp_file.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FakeEditorEnvironment;
using testing::ReadBytes;
using testing::TempFolder;

// The files `generate` makes from the profile text, with the same clock as the editor.
MemoryFileStore GenerateFromProfile(const std::string& text, FakeEditorEnvironment& env,
                                    const std::u16string& folder) {
    // What follows << is evaluated for a failed check alone, so failure() is not called on a
    // profile that was read.
    const auto read = ReadProfile(text, "profile", u"9947");
    EXPECT_TRUE(read) << ProfileErrorLine(read.failure()) << "\n" << text;
    MemoryFileStore staged;
    // The function returns a value, so it cannot use ASSERT to stop; it hands back an empty store
    // instead.
    if (!read) return staged;
    const auto sections =
        StageRequestedFiles(read.value(), env.configuration, env.clock, folder, staged);
    EXPECT_EQ(FirstFailedSection(sections), nullptr);
    return staged;
}

// Every camera class: the editor's own Generate, with values changed as a user does, against
// its profile generated again (the KL's wireless password included).
TEST(ProfileSavingTest, ACameraEditorsProfileGeneratesItsBytes) {
    for (int model : {1, 2, 6, 8, 11, 14}) {
        FakeEditorEnvironment env;
        TempFolder folder;
        // SelectModel counts from 0 and the profile's model from 1: model 14 is selected as 13.
        env.app.SelectModel(model - 1);
        CameraMenuEditor editor(env.Context());
        // The answer has to be queued before the click that asks for a folder.
        env.folders.answers.push_back(folder.text());
        editor.UserClicks(kIdSelect);
        // Not all of these editors have a folder field. Where there is one, it gets the same
        // folder, so that menu.dat lands where it is read below.
        if (editor.HasControl(kIdFolder)) editor.UserTypes(kIdFolder, folder.text());
        editor.UserTypes(kIdVideoLength, u"17");
        editor.UserTypes(kIdIntervalValue, u"42");
        editor.UserClicks(kIdOk);
        const auto written = ReadBytes(folder.path() / "menu.dat");
        // Comparing with an empty result would prove nothing, so a missing menu.dat ends the test
        // here.
        ASSERT_FALSE(written.empty()) << "model " << model;

        MemoryFileStore generated;
        // This context shares everything with the editor's environment except the file store. The
        // editor has written to the disk, but ProfileOfGeneratedFiles takes a store in memory, so
        // the same settings are generated once more into that one. The values have to stand in the
        // order of EditorContext's members.
        EditorContext ctx{env.app,           env.messages, env.folders,      env.clock,
                          env.capturedClock, generated,    env.configuration};
        ASSERT_TRUE(GenerateMenuFile(ctx, editor.settings(), editor.editorClass(),
                                     MenuContent::Settings, folder.text()));
        // The last argument asks for the passwords. Without it the wireless password would be left
        // out of the profile, and the bytes could not come out the same.
        const auto outcome = ProfileOfGeneratedFiles(generated, model, env.configuration, true);
        ASSERT_TRUE(outcome) << outcome.failure();
        // This refers into outcome, which has to live as long as saved is used.
        const SavedProfile& saved = outcome.value();
        // The profile fixes no time of its own, so the second run depends on the clock of env,
        // which GenerateFromProfile passes on.
        EXPECT_EQ(saved.text.find("clock ="), std::string::npos);
        const MemoryFileStore again = GenerateFromProfile(saved.text, env, folder.text());
        // This has to hold before Paths()[0] is used below.
        ASSERT_EQ(again.Paths().size(), 1u);
        EXPECT_EQ(again.BytesOf(again.Paths()[0]), written) << "model " << model << "\n"
                                                            << saved.text;
    }
}

// MMS and SMTP settings with passwords: left out unless asked for, then the profile holds them.
TEST(ProfileSavingTest, PasswordsAreLeftOutUnlessAskedFor) {
    // The two passwords differ, so the searches below show which of them got into the text.
    const std::string source =
        "model = 4\n[mms]\nmode = \"Manual\"\nconnectionType = \"APN\"\n"
        "url = \"http://mms.example.net/mms\"\napn = \"mms.example.net\"\n"
        "gateway = \"10.10.10.10\"\nport = \"8080\"\naccount = \"mms\"\npassword = \"s3cret\"\n"
        "phoneFormat = \"International\"\nphone1 = \"+4917012345678\"\n"
        "[smtp]\nmode = \"Auto\"\ncountryPosition = \"United Kingdom\"\n"
        "operatorPosition = \"Vodafone\"\nsmtpServer = \"smtp.example.org\"\nsmtpPort = \"25\"\n"
        "senderEmail = \"camera@example.org\"\nsenderPassword = \"mail-pw\"\n"
        "recipientEmail = \"ranger@example.org\"\n";
    FakeEditorEnvironment env;
    // No folder "/card" has to exist: the files stay in memory, and the path is just part of their
    // names.
    const MemoryFileStore generated = GenerateFromProfile(source, env, u"/card");
    ASSERT_EQ(generated.Paths().size(), 2u);

    const auto withoutOutcome = ProfileOfGeneratedFiles(generated, 4, env.configuration, false);
    ASSERT_TRUE(withoutOutcome) << withoutOutcome.failure();
    const SavedProfile& without = withoutOutcome.value();
    EXPECT_FALSE(without.holdsPassword);
    EXPECT_EQ(without.text.find("s3cret"), std::string::npos);
    EXPECT_EQ(without.text.find("mail-pw"), std::string::npos);
    EXPECT_NE(without.text.find("senderPassword-env = "), std::string::npos);
    // One variable stands for the MMS password and one for the SMTP password.
    EXPECT_EQ(without.environment.size(), 2u);

    const auto withOutcome = ProfileOfGeneratedFiles(generated, 4, env.configuration, true);
    ASSERT_TRUE(withOutcome) << withOutcome.failure();
    const SavedProfile& with = withOutcome.value();
    EXPECT_TRUE(with.holdsPassword);
    const MemoryFileStore again = GenerateFromProfile(with.text, env, u"/card");
    // The paths come from the first run, so a file that the second run did not make is noticed
    // too.
    for (const std::u16string& path : generated.Paths()) {
        EXPECT_EQ(again.BytesOf(path), generated.BytesOf(path)) << ToUtf8(path);
    }
}

#if !defined(_WIN32)
// A profile that holds a password is its owner's alone, new or replacing a readable file;
// one without keeps what the writer gives every file.
TEST(ProfileFileTest, AProfileWithAPasswordIsReadableByItsOwnerOnly) {
    namespace fs = std::filesystem;
    TempFolder folder;
    testing::FaultInjectingFileStore disk;
    const fs::path fresh = folder.path() / "fresh.toml";
    const fs::path replaced = folder.path() / "replaced.toml";
    const fs::path open = folder.path() / "open.toml";
    testing::WriteBytes(replaced, {'x'});
    // The mode is set outright, because the one a new file gets depends on the umask of the test
    // run.
    fs::permissions(replaced, fs::perms(0644));
    testing::WriteBytes(open, {'x'});
    fs::permissions(open, fs::perms(0644));

    ASSERT_TRUE(WriteProfileFile(disk, fresh.u16string(), "password = \"a\"\n", true));
    ASSERT_TRUE(WriteProfileFile(disk, replaced.u16string(), "password = \"b\"\n", true));
    ASSERT_TRUE(WriteProfileFile(disk, open.u16string(), "model = 1\n", false));
    // The mask drops bits beyond the nine for owner, group and others, such as set-user-ID. 0600
    // leaves reading and writing to the owner.
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_EQ(fs::status(replaced).permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_EQ(fs::status(open).permissions() & fs::perms::all, fs::perms(0644));
    // The file held "x" before, so this shows that the new text arrived along with the new mode.
    EXPECT_EQ(ReadBytes(replaced),
              (std::vector<std::uint8_t>{'p', 'a', 's', 's', 'w', 'o', 'r', 'd', ' ', '=', ' ', '"',
                                         'b', '"', '\n'}));

    // A failed write leaves no empty file behind.
    disk.FailAt(FileStep::Rename);
    // No file had this name before, so one found afterwards could only be left over from the
    // failed write.
    const fs::path failed = folder.path() / "failed.toml";
    EXPECT_FALSE(WriteProfileFile(disk, failed.u16string(), "password = \"c\"\n", true));
    EXPECT_FALSE(fs::exists(failed));
}
#endif

}  // namespace
}  // namespace quorvel
