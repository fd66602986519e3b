/*
 * Checks a disk writer that replaces a file whole or leaves the previous one untouched. The tests
 * write through DiskFileWriter, or through FaultInjectingFileWriter where a chosen step has to
 * fail, and then look at the folder with helpers outside the writer. Results convert to bool; a
 * read also carries its bytes, and a failure its path and reason. The tests work in temporary
 * folders of their own, so they need no order among themselves.
 */
#include "common/file_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "common/output_path.hpp"
#include "common/utf.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FaultInjectingFileWriter;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// kNew is shorter than kGood and shares no value with it, so bytes left over from the old file
// cannot go unnoticed.
const std::vector<std::uint8_t> kGood = {1, 2, 3, 4, 5, 6};
const std::vector<std::uint8_t> kNew = {9, 9, 9};

TEST(DiskFileWriter, WritesReadsAndRemoves) {
    TempFolder folder;
    DiskFileWriter files;
    const std::u16string path = OutputPath(folder.text(), u"menu.dat");
    ASSERT_TRUE(files.WriteFile(path, kGood));
    EXPECT_EQ(ReadBytes(folder.path() / "menu.dat"), kGood);
    ASSERT_TRUE(files.WriteFile(path, kNew));  // replaces a longer file completely
    const ReadResult read = files.ReadFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.bytes, kNew);
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"menu.dat"});
    ASSERT_TRUE(files.RemoveFile(path));
    EXPECT_TRUE(folder.FileNames().empty());
    EXPECT_TRUE(files.RemoveFile(path));  // already gone: nothing to do
}

// Folder names outside the ANSI code page of a Windows PC (and outside ASCII anywhere) go
// through the wide-character file functions there.
TEST(DiskFileWriter, FolderNamesBeyondAsciiWork) {
    for (const std::u8string_view name : {u8"Données", u8"相机", u8"Données/相机"}) {
        TempFolder folder;
        const std::filesystem::path dir = folder.path() / std::filesystem::path(name);
        // One of the names is a folder within a folder, which create_directory alone would not
        // make.
        std::filesystem::create_directories(dir);
        DiskFileWriter files;
        const std::u16string path = OutputPath(dir.u16string(), u"smtp.dat");
        SCOPED_TRACE(ToUtf8(path));
        ASSERT_TRUE(files.WriteFile(path, kGood));
        ASSERT_TRUE(files.WriteFile(path, kNew));
        EXPECT_EQ(ReadBytes(dir / "smtp.dat"), kNew);
        const ReadResult read = files.ReadFile(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.bytes, kNew);
        // The empty braces make the end iterator; a count of 1 means that neither write left a
        // temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
        ASSERT_TRUE(files.RemoveFile(path));
        EXPECT_FALSE(std::filesystem::exists(dir / "smtp.dat"));
    }
}

TEST(DiskFileWriter, FailuresNameTheFileAndTheSystemsReason) {
    TempFolder folder;
    DiskFileWriter files;
    const std::u16string missing = OutputPath(folder.text() + u"/no-such-folder", u"menu.dat");
    const FileResult write = files.WriteFile(missing, kGood);
    ASSERT_FALSE(write);
    // The error gives the path the caller passed in, not a temporary name.
    EXPECT_EQ(write.error.path, missing);
    EXPECT_EQ(write.error.reason, "No such file or directory");

    const ReadResult read = files.ReadFile(missing);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error.path, missing);
    EXPECT_FALSE(read.error.reason.empty());
}

TEST(DiskFileWriter, AFailureAtAnyStepLeavesThePreviousFileIntactAndNoTemporaryFile) {
    // Up to and including a failed rename the new bytes are only in a temporary file, so setup.dat
    // must still hold kGood. The folder listing shows that the temporary file is gone too, even
    // when it was already complete.
    for (const FileStep step :
         {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        TempFolder folder;
        WriteBytes(folder.path() / "setup.dat", kGood);
        FaultInjectingFileWriter files;
        files.FailAt(step);
        const std::u16string path = OutputPath(folder.text(), u"setup.dat");
        const FileResult result = files.WriteFile(path, kNew);
        ASSERT_FALSE(result) << static_cast<int>(step);
        EXPECT_EQ(result.error.path, path);
        EXPECT_EQ(result.error.reason, "Injected failure");
        EXPECT_EQ(ReadBytes(folder.path() / "setup.dat"), kGood) << static_cast<int>(step);
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"setup.dat"})
            << static_cast<int>(step);
    }
}

TEST(DiskFileWriter, InjectedDeleteAndReadFailuresAreReported) {
    TempFolder folder;
    WriteBytes(folder.path() / "mms.dat", kGood);
    FaultInjectingFileWriter files;
    const std::u16string path = OutputPath(folder.text(), u"mms.dat");
    files.FailAt(FileStep::Delete);
    EXPECT_FALSE(files.RemoveFile(path));
    // A delete that fails has to leave the file in its place, not only report the failure.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"mms.dat"});
    files.FailAt(FileStep::Read);
    EXPECT_FALSE(files.ReadFile(path));
    files.Heal();
    EXPECT_TRUE(files.ReadFile(path));
}

TEST(DiskFileWriter, AFaultCanBeLimitedToOneFileName) {
    TempFolder folder;
    FaultInjectingFileWriter files;
    // The fault stays set for both writes but goes by name: mms.dat passes its rename, smtp.dat
    // does not.
    files.FailAt(FileStep::Rename, u"smtp.dat");
    EXPECT_TRUE(files.WriteFile(OutputPath(folder.text(), u"mms.dat"), kGood));
    EXPECT_FALSE(files.WriteFile(OutputPath(folder.text(), u"smtp.dat"), kGood));
}

}  // namespace
}  // namespace quorvel
