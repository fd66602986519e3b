/*
 * Checks that writing a file to disk replaces it whole or leaves the old one as it was. A write
 * goes to a temporary name beside the target and is renamed at the end; FaultInjectingFileStore
 * breaks it at a chosen step and records the steps reached. The tests prepare files or links in a
 * TempFolder, call the store and then look at the folder with helpers outside the store. Outcomes
 * convert to bool, and a failure carries path, reason and cause. The memory store is checked for
 * the same name search.
 */
#include "common/files/disk_file_store.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <utility>

#include "common/files/file_handle.hpp"
#include "common/files/memory_file_store.hpp"
#include "common/files/output_path.hpp"
#include "common/utf.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FaultInjectingFileStore;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Six bytes against three with no value in common, so an old tail left behind, a mix of both or an
// unreplaced file shows in the comparison.
const std::vector<std::uint8_t> kGood = {1, 2, 3, 4, 5, 6};
const std::vector<std::uint8_t> kNew = {9, 9, 9};

TEST(DiskFileStore, WritesReadsAndRemoves) {
    TempFolder folder;
    DiskFileStore files;
    const std::u16string path = OutputPath(folder.text(), u"menu.dat");
    ASSERT_TRUE(files.WriteFile(path, kGood));
    EXPECT_EQ(ReadBytes(folder.path() / "menu.dat"), kGood);
    ASSERT_TRUE(files.WriteFile(path, kNew));  // replaces a longer file completely
    const ReadOutcome read = files.ReadFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value(), kNew);
    // A temporary file left over by either write would appear in this list.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"menu.dat"});
    ASSERT_TRUE(files.RemoveFile(path));
    EXPECT_TRUE(folder.FileNames().empty());
    EXPECT_TRUE(files.RemoveFile(path));  // already gone: nothing to do
}

// Folder names outside the ANSI code page of a Windows PC (and outside ASCII anywhere) go
// through the wide-character file functions there.
TEST(DiskFileStore, FolderNamesBeyondAsciiWork) {
    // The last name holds a slash and so makes two nested folders. The path constructor reads u8
    // text as UTF-8, whatever the system's own narrow encoding is.
    for (const std::u8string_view name : {u8"Données", u8"相机", u8"Données/相机"}) {
        TempFolder folder;
        const std::filesystem::path dir = folder.path() / std::filesystem::path(name);
        std::filesystem::create_directories(dir);
        DiskFileStore files;
        const std::u16string path = OutputPath(dir.u16string(), u"smtp.dat");
        SCOPED_TRACE(ToUtf8(path));
        ASSERT_TRUE(files.WriteFile(path, kGood));
        ASSERT_TRUE(files.WriteFile(path, kNew));
        EXPECT_EQ(ReadBytes(dir / "smtp.dat"), kNew);
        const ReadOutcome read = files.ReadFile(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.value(), kNew);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
        ASSERT_TRUE(files.RemoveFile(path));
        EXPECT_FALSE(std::filesystem::exists(dir / "smtp.dat"));
    }
}

TEST(DiskFileStore, FailuresNameTheFileAndTheSystemsReason) {
    TempFolder folder;
    DiskFileStore files;
    // The folder itself is missing, so no temporary file can be created in it either, yet the
    // failure has to name the path the caller asked for.
    const std::u16string missing = OutputPath(folder.text() + u"/no-such-folder", u"menu.dat");
    const FileOutcome write = files.WriteFile(missing, kGood);
    ASSERT_FALSE(write);
    EXPECT_EQ(write.failure().path, missing);
    EXPECT_EQ(write.failure().reason, "No such file or directory");
    EXPECT_EQ(write.failure().cause, FileCause::NotFound);

    const ReadOutcome read = files.ReadFile(missing);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.failure().path, missing);
    EXPECT_FALSE(read.failure().reason.empty());
    EXPECT_EQ(read.failure().cause, FileCause::NotFound);
}

// The causes a user can act on, from the system's error numbers; the rest keep its words only.
TEST(DiskFileStore, SystemErrorsGiveTheCausesUsersCanActOn) {
    const std::pair<int, FileCause> cases[] = {
        {EROFS, FileCause::WriteProtected},
        {ENOSPC, FileCause::Full},
        {EACCES, FileCause::NoRights},
        {EPERM, FileCause::NoRights},
        {ENOENT, FileCause::NotFound},
        {ENOTDIR, FileCause::NotFound},
        {EIO, FileCause::Other},
        {EISDIR, FileCause::Other},
    };
    for (const auto& [number, cause] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(CauseOfErrorNumber(number), cause);
        // The same number can arrive plain or wrapped in an error_code; both ways must lead to one
        // cause.
        EXPECT_EQ(CauseOf(std::error_code(number, std::generic_category())), cause);
    }
}

// Cameras write "MENU.DAT"; on a file system that keeps letter cases apart the file is found
// all the same. A name that matches exactly comes first; of several others, the first in order.
TEST(DiskFileStore, AFileIsFoundInAnyLetterCaseOfItsName) {
    TempFolder folder;
    DiskFileStore files;
    const std::u16string path = OutputPath(folder.text(), u"menu.dat");
    // With no match the path comes back as given, so the caller can go on to create the file or
    // get the ordinary not-found failure.
    EXPECT_EQ(files.FindIgnoringCase(path), path);  // nothing there
    WriteBytes(folder.path() / "MENU.DAT", kGood);
    const std::u16string upper = OutputPath(folder.text(), u"MENU.DAT");
    const std::u16string found = files.FindIgnoringCase(path);
    // The name was written in capitals only, so finding it in small letters means that the file
    // system ignores case. There the spellings are one file, and the cases below with several of
    // them cannot be set up.
    if (fs::exists(folder.path() / "menu.dat")) {
        EXPECT_EQ(found, path);  // a file system that ignores case finds it under either name
    } else {
        EXPECT_EQ(found, upper);
        WriteBytes(folder.path() / "Menu.dat", kNew);
        // Two inexact matches now: the capital E of MENU.DAT sorts before the small e of Menu.dat,
        // so MENU.DAT is the answer.
        EXPECT_EQ(files.FindIgnoringCase(path), upper);
        WriteBytes(folder.path() / "menu.dat", kNew);
        EXPECT_EQ(files.FindIgnoringCase(path), path);
    }
    const ReadOutcome read = files.ReadFile(files.FindIgnoringCase(upper));
    ASSERT_TRUE(read);
    EXPECT_EQ(files.FindIgnoringCase(OutputPath(folder.text(), u"setup.dat")),
              OutputPath(folder.text(), u"setup.dat"));
}

TEST(MemoryFileStore, AFileIsFoundInAnyLetterCaseOfItsNameInItsFolder) {
    MemoryFileStore files;
    ASSERT_TRUE(files.WriteFile(u"/card/MENU.DAT", kGood));
    EXPECT_EQ(files.FindIgnoringCase(u"/card/menu.dat"), u"/card/MENU.DAT");
    // The search stays in the folder asked for: a match in /card is no answer for /other.
    EXPECT_EQ(files.FindIgnoringCase(u"/other/menu.dat"), u"/other/menu.dat");
    EXPECT_EQ(files.FindIgnoringCase(u"/card/smtp.dat"), u"/card/smtp.dat");
    ASSERT_TRUE(files.WriteFile(u"/card/menu.dat", kNew));
    EXPECT_EQ(files.FindIgnoringCase(u"/card/menu.dat"), u"/card/menu.dat");
}

TEST(DiskFileStore, AFailureAtAnyStepLeavesThePreviousFileIntactAndNoTemporaryFile) {
    // FlushFolder is not among the steps, since by then the rename has put the new bytes in place;
    // it has its own test below.
    for (const FileStep step :
         {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        TempFolder folder;
        WriteBytes(folder.path() / "setup.dat", kGood);
        FaultInjectingFileStore files;
        files.FailAt(step);
        const std::u16string path = OutputPath(folder.text(), u"setup.dat");
        const FileOutcome result = files.WriteFile(path, kNew);
        ASSERT_FALSE(result) << static_cast<int>(step);
        EXPECT_EQ(result.failure().path, path);
        EXPECT_EQ(result.failure().reason, "Injected failure");
        EXPECT_EQ(ReadBytes(folder.path() / "setup.dat"), kGood) << static_cast<int>(step);
        // A fault at Rename comes when the temporary file is already complete, so the store has to
        // remove it on the way out.
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"setup.dat"})
            << static_cast<int>(step);
    }
}

TEST(DiskFileStore, InjectedDeleteAndReadFailuresAreReported) {
    TempFolder folder;
    WriteBytes(folder.path() / "smtp.dat", kGood);
    FaultInjectingFileStore files;
    const std::u16string path = OutputPath(folder.text(), u"smtp.dat");
    files.FailAt(FileStep::Delete);
    EXPECT_FALSE(files.RemoveFile(path));
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"smtp.dat"});
    files.FailAt(FileStep::Read);
    EXPECT_FALSE(files.ReadFile(path));
    files.Heal();
    // The same read works once the fault is lifted, so the file was intact all along.
    EXPECT_TRUE(files.ReadFile(path));
}

TEST(DiskFileStore, AFaultCanBeLimitedToOneFileName) {
    TempFolder folder;
    FaultInjectingFileStore files;
    files.FailAt(FileStep::Rename, u"smtp.dat");
    EXPECT_TRUE(files.WriteFile(OutputPath(folder.text(), u"setup.dat"), kGood));
    EXPECT_FALSE(files.WriteFile(OutputPath(folder.text(), u"smtp.dat"), kGood));
}

TEST(DiskFileStore, AFolderFlushFailureComesAfterTheRename) {
    TempFolder folder;
    WriteBytes(folder.path() / "menu.dat", kGood);
    FaultInjectingFileStore files;
    const std::u16string path = OutputPath(folder.text(), u"menu.dat");
    ASSERT_TRUE(files.WriteFile(path, kNew));
    // The data is flushed before the rename, so that the name does not come to stand for bytes not
    // yet on the disk; the folder flush then makes the rename itself last.
    EXPECT_EQ(files.stepsReached,
              (std::vector<FileStep>{FileStep::Create, FileStep::Write, FileStep::Flush,
                                     FileStep::Rename, FileStep::FlushFolder}));

    // The flush fails: the new bytes are already in place, yet no success is reported.
    files.FailAt(FileStep::FlushFolder);
    // The file holds kNew at this point, so finding kGood afterwards proves that the rename took
    // place. A caller must not conclude from a failure that the old content is still there.
    const FileOutcome result = files.WriteFile(path, kGood);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.failure().path, path);
    EXPECT_EQ(result.failure().reason, "Injected failure");
    EXPECT_EQ(ReadBytes(folder.path() / "menu.dat"), kGood);
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"menu.dat"});
}

// Links under every name the writer could use, each pointing at a file of someone else or
// at a name where nothing is yet (which a plain create would bring into being).
class PlantedLinks : public ::testing::Test {
  protected:
    // The members are built before this body runs, so both folders and the store exist here.
    // Foreseeable names let the tests put links at menu.dat.tmp0, menu.dat.tmp1 and so on ahead of
    // the write.
    PlantedLinks() {
        WriteBytes(victim.path() / "precious", kGood);
        files.UseForeseeableTemporaryNames();
    }
    // Even indexes lead to the existing file, odd ones to a name with nothing behind it: index 1
    // gives new-1. The first kind would show an overwrite through the link, the second a creation.
    void Plant(const std::string& name, int index) {
        const fs::path to = index % 2 == 0 ? victim.path() / "precious"
                                           : victim.path() / ("new-" + std::to_string(index));
        fs::create_symlink(to, folder.path() / name);
    }
    void ExpectVictimUntouched() {
        EXPECT_EQ(ReadBytes(victim.path() / "precious"), kGood);
        EXPECT_EQ(victim.FileNames(), std::vector<std::string>{"precious"});
    }
    std::u16string Target() const { return OutputPath(folder.text(), u"menu.dat"); }

    TempFolder folder;
    TempFolder victim;
    FaultInjectingFileStore files;
};

TEST_F(PlantedLinks, UnderEveryTemporaryNameTheWriteFailsAndNoLinkIsFollowed) {
#if defined(_WIN32)
    GTEST_SKIP() << "POSIX symbolic links and permission bits; Windows runs have neither";
#endif
    WriteBytes(folder.path() / "menu.dat", kGood);
    // Each name the store may try is taken, so it runs out of attempts. The expected reason is the
    // system's text for EEXIST, which an exclusive create gives when something, even a dangling
    // link, bears the name.
    for (int i = 0; i < DiskFileStore::kTemporaryNameAttempts; ++i) {
        Plant("menu.dat.tmp" + std::to_string(i), i);
    }
    const FileOutcome result = files.WriteFile(Target(), kNew);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.failure().path, Target());
    EXPECT_EQ(result.failure().reason, "File exists");
    ExpectVictimUntouched();
    EXPECT_EQ(ReadBytes(folder.path() / "menu.dat"), kGood);
    // The links must still be there: in cleaning up, the store may remove only a temporary file it
    // created itself.
    for (int i = 0; i < DiskFileStore::kTemporaryNameAttempts; ++i) {
        EXPECT_TRUE(fs::is_symlink(folder.path() / ("menu.dat.tmp" + std::to_string(i))));
    }
}

TEST_F(PlantedLinks, TakenTemporaryNamesArePassedOver) {
#if defined(_WIN32)
    GTEST_SKIP() << "POSIX symbolic links and permission bits; Windows runs have neither";
#endif
    // Three links take tmp0 to tmp2; their number must stay below kTemporaryNameAttempts, or no
    // free name is left.
    for (int i = 0; i < 3; ++i) Plant("menu.dat.tmp" + std::to_string(i), i);
    ASSERT_TRUE(files.WriteFile(Target(), kNew));
    EXPECT_EQ(ReadBytes(folder.path() / "menu.dat"), kNew);
    EXPECT_FALSE(fs::is_symlink(folder.path() / "menu.dat"));
    ExpectVictimUntouched();
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"menu.dat", "menu.dat.tmp0",
                                                            "menu.dat.tmp1", "menu.dat.tmp2"}));
}

TEST_F(PlantedLinks, ALinkInPlaceOfTheTargetIsReplacedNotFollowed) {
#if defined(_WIN32)
    GTEST_SKIP() << "POSIX symbolic links and permission bits; Windows runs have neither";
#endif
    // Index 0 plants a link to an existing file, index 1 a dangling one. A rename replaces the
    // link as a directory entry and does not look where it leads.
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        // Clears what the previous round wrote; in the first round nothing is there, which is no
        // error for fs::remove.
        fs::remove(folder.path() / "menu.dat");
        Plant("menu.dat", index);
        ASSERT_TRUE(files.WriteFile(Target(), kNew));
        EXPECT_FALSE(fs::is_symlink(folder.path() / "menu.dat"));
        EXPECT_EQ(ReadBytes(folder.path() / "menu.dat"), kNew);
        ExpectVictimUntouched();
    }
}

TEST(DiskFileStore, ATargetThatMayNotBeReplacedIsRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        fs::perms permissions;  // of a plain file; none: a folder stands there
        std::string reason;
        FileCause cause;
    };
    // Read-only is refused even for an administrator, who could write it: the user marked it.
    const Case cases[] = {
        {"read-only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         "Permission denied", FileCause::NoRights},
        {"no rights at all", fs::perms::none, "Permission denied", FileCause::NoRights},
        {"a folder", fs::perms::unknown, "Is a directory", FileCause::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path target = folder.path() / "smtp.dat";
        // perms::unknown marks the folder case, because perms::none is itself tested here as the
        // mode of a plain file.
        if (c.permissions == fs::perms::unknown) {
            fs::create_directory(target);
        } else {
            WriteBytes(target, kGood);
            fs::permissions(target, c.permissions);
        }
        FaultInjectingFileStore files;
        // On POSIX a rename needs rights on the folder, not on the file it replaces, so the system
        // alone would let a read-only file be replaced. The store has to look at the target
        // itself.
        const FileOutcome result = files.WriteFile(target.u16string(), kNew);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.failure().path, target.u16string());
        EXPECT_EQ(result.failure().reason, c.reason);
        EXPECT_EQ(result.failure().cause, c.cause);
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"smtp.dat"});
        if (c.permissions != fs::perms::unknown) {
            // Without this the file that has no rights at all could not be read back.
            fs::permissions(target, fs::perms::owner_read);
            EXPECT_EQ(ReadBytes(target), kGood);
        }
    }
}

TEST(DiskFileStore, TheNewFileKeepsTheOldFilesPermissionBits) {
#if defined(_WIN32)
    GTEST_SKIP() << "POSIX symbolic links and permission bits; Windows runs have neither";
#endif
    // 0664 and 0751 hold bits that a common umask of 022 takes away (0664 would come out as 0644),
    // so creating the file with the old mode is not enough. 0200 gives its owner no right to read,
    // so the replacement must not depend on reading the old file.
    for (const unsigned mode : {0600u, 0640u, 0664u, 0751u, 0200u}) {
        SCOPED_TRACE(mode);
        TempFolder folder;
        const fs::path target = folder.path() / "setup.dat";
        WriteBytes(target, kGood);
        fs::permissions(target, static_cast<fs::perms>(mode));
        DiskFileStore files;
        ASSERT_TRUE(files.WriteFile(target.u16string(), kNew));
        EXPECT_EQ(static_cast<unsigned>(fs::status(target).permissions()), mode);
        fs::permissions(target, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(ReadBytes(target), kNew);
    }
}

TEST(DiskFileStore, ANewFileGetsTheUsualModeOfANewFile) {
#if defined(_WIN32)
    GTEST_SKIP() << "POSIX symbolic links and permission bits; Windows runs have neither";
#endif
    TempFolder folder;
    // The usual 0666 of a new file without the umask bits 027 is 0640. The umask belongs to the
    // whole process, so it is put back before the assertion, which could leave the test early.
    const mode_t old = ::umask(027);
    DiskFileStore files;
    const bool written =
        static_cast<bool>(files.WriteFile(OutputPath(folder.text(), u"menu.dat"), kNew));
    ::umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(static_cast<unsigned>(fs::status(folder.path() / "menu.dat").permissions()), 0640u);
}

}  // namespace
}  // namespace quorvel
