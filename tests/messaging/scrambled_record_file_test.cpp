/*
 * Checks the 720-byte container of 11 records of 60 bytes and one check record, first on single
 * records in memory, then on files written to a temporary folder, then on the functions that read
 * the container back. In a record only bytes 0 to 49 are scrambled; bytes 50 to 59, with the line
 * end, stay plain. The check value is the CRC of the 660 bytes as stored, so scrambling comes
 * before the CRC and the addend comes last. The file tests share a store that notes its steps and
 * can fail at a chosen one.
 */
#include "messaging/scrambled_record_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "common/crc16.hpp"
#include "common/files/output_path.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::FaultInjectingFileStore;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Records with distinct contents in every byte region, so that a slip between the scrambled
// and the plain area of any record shows.
PlainRecords SampleRecords() {
    PlainRecords records{};
    for (std::size_t r = 0; r < kPlainRecordCount; ++r) {
        records[r] = BlankRecord();
        // The loop stops before byte 58 so that the CR LF set by BlankRecord survives. The value
        // wraps at 256: record 10 starts with 610, stored as 98, and counts up from there.
        for (std::size_t i = 0; i < 58; ++i) records[r][i] = static_cast<std::uint8_t>(r * 61 + i);
    }
    return records;
}

TEST(ScrambleRecord, TransformsBytesOfTheExamples) {
    struct Case {
        std::uint8_t plain;
        std::uint8_t stored;
    };
    const Case cases[] = {{0x00, 0xFF}, {0x41, 0xEB}, {0x30, 0xFC}, {0x2B, 0x4D}, {0xFF, 0x00}};
    for (const Case& c : cases) {
        RecordBlock record = BlankRecord();
        record[0] = c.plain;
        // Bytes 0 and 49 are the two ends of the scrambled area, so the same plain value must give
        // the same stored value at both; the position plays no part.
        record[49] = c.plain;
        ScrambleRecord(record);
        EXPECT_EQ(record[0], c.stored) << int(c.plain);
        EXPECT_EQ(record[49], c.stored) << int(c.plain);
    }
}

TEST(ScrambleRecord, AllZeroRecordBecomesFfInTheScrambledAreaOnly) {
    RecordBlock record = BlankRecord();
    // Nonzero bytes in the plain area tell "left alone" from "set to zero", which a wholly blank
    // record could not show.
    record[55] = 1;
    record[57] = 9;
    const RecordBlock before = record;
    ScrambleRecord(record);
    for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(record[i], 0xFF) << i;
    for (std::size_t i = 50; i < 60; ++i) EXPECT_EQ(record[i], before[i]) << i;
}

TEST(ScrambleRecord, TwiceIsTheIdentityForEveryByteValue) {
    // The starts 0, 50, 100, 150, 200 and 250 put 50 consecutive values each into the scrambled
    // area. The last start wraps past 255, so together they cover the 256 byte values without a
    // gap.
    for (int first = 0; first < 256; first += 50) {
        RecordBlock record{};
        for (std::size_t i = 0; i < record.size(); ++i) {
            record[i] = static_cast<std::uint8_t>(first + i);
        }
        const RecordBlock original = record;
        ScrambleRecord(record);
        // Without this check a ScrambleRecord that does nothing would pass as its own inverse.
        EXPECT_NE(record, original);
        ScrambleRecord(record);
        EXPECT_EQ(record, original);
    }
}

TEST(BuildCheckRecord, HoldsTheValueLowByteFirstAndNothingElse) {
    // Two different halves make a swapped byte order visible: 0xA1B2 must be stored as B2 A1.
    const RecordBlock check = BuildCheckRecord(0xA1B2);
    for (std::size_t i = 0; i < 56; ++i) EXPECT_EQ(check[i], 0) << i;
    EXPECT_EQ(check[56], 0xB2);
    EXPECT_EQ(check[57], 0xA1);
    EXPECT_EQ(check[58], 0x0D);
    EXPECT_EQ(check[59], 0x0A);
}

// Gives each test an empty folder and a store without a planned failure. Write sends the same
// sample records as setup.dat, so two calls in one test differ only by the addend and can be
// compared byte by byte.
class ScrambledFileTest : public ::testing::Test {
  protected:
    std::filesystem::path FinalFile() const { return folder.path() / "setup.dat"; }
    // A file of the user's under the name the camera makers' own program used for its work
    // file: not ours to touch.
    std::filesystem::path UsersMmsDat() const { return folder.path() / "mms.dat"; }

    FileOutcome Write(bool addAddend, std::uint16_t addend = 0) {
        return WriteScrambledRecordFile(files, folder.text(), u"setup.dat", SampleRecords(),
                                        addAddend, addend);
    }

    TempFolder folder;
    FaultInjectingFileStore files;
};

TEST_F(ScrambledFileTest, FinalFileHoldsScrambledRecordsThenThePlainCheckRecord) {
    ASSERT_TRUE(Write(false));
    const std::vector<std::uint8_t> file = ReadBytes(FinalFile());
    ASSERT_EQ(file.size(), kScrambledFileSize);

    const PlainRecords plain = SampleRecords();
    for (std::size_t r = 0; r < kPlainRecordCount; ++r) {
        RecordBlock expected = plain[r];
        ScrambleRecord(expected);
        // Copies one 60-byte block out of the file, so that a mismatch is reported by record and
        // not by a file offset.
        const RecordBlock stored = [&] {
            RecordBlock block{};
            std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(r * 60), 60, block.begin());
            return block;
        }();
        EXPECT_EQ(stored, expected) << "record " << r;
    }
    // The check record is never scrambled: zero bytes, the plain CRC of exactly the 660 bytes.
    for (std::size_t i = 660; i < 716; ++i) EXPECT_EQ(file[i], 0) << i;
    const std::uint16_t crc = Crc16(std::span(file).first(660));
    EXPECT_EQ(file[716], crc & 0xFF);
    EXPECT_EQ(file[717], crc >> 8);
    EXPECT_EQ(file[718], 0x0D);
    EXPECT_EQ(file[719], 0x0A);
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"setup.dat"});
}

TEST_F(ScrambledFileTest, CrcCoversTheLineEndsAndTheUnscrambledBytesOfEveryRecord) {
    ASSERT_TRUE(Write(false));
    const std::vector<std::uint8_t> reference = ReadBytes(FinalFile());

    // A change in byte 57 of the last record alone must change the check value.
    PlainRecords changed = SampleRecords();
    changed[10][57] ^= 0x01;
    ASSERT_TRUE(WriteScrambledRecordFile(files, folder.text(), u"setup.dat", changed, false, 0));
    const std::vector<std::uint8_t> file = ReadBytes(FinalFile());
    // Compares only bytes 716 and 717, the check value; the changed record makes the rest of the
    // two files differ anyway.
    EXPECT_NE(std::vector(file.begin() + 716, file.begin() + 718),
              std::vector(reference.begin() + 716, reference.begin() + 718));
    // CarriedAddend computes the CRC anew from the changed bytes, so a file written without an
    // addend gives 0 whatever its records hold.
    EXPECT_EQ(CarriedAddend(file), 0);
}

TEST_F(ScrambledFileTest, AddendIsAddedWithTheCarryDropped) {
    ASSERT_TRUE(Write(false));
    const std::vector<std::uint8_t> plainCrcFile = ReadBytes(FinalFile());
    // The check value is stored low byte first, so the high byte at 717 is shifted up by eight
    // bits before the two are joined.
    const std::uint16_t crc =
        static_cast<std::uint16_t>(plainCrcFile[716] | plainCrcFile[717] << 8);
    ASSERT_NE(crc, 0);

    // 0x10000 - crc + 0x1234 overflows 16 bits whatever the CRC is.
    const std::uint16_t addend = static_cast<std::uint16_t>(0x10000 - crc + 0x1234);
    ASSERT_TRUE(Write(true, addend));
    const std::vector<std::uint8_t> file = ReadBytes(FinalFile());
    ASSERT_EQ(file.size(), kScrambledFileSize);
    // With a CRC of 0x5000 the addend would be 0xC234 and the sum 0x11234; dropping the carry
    // leaves 0x1234, stored as 34 12.
    EXPECT_EQ(file[716], 0x34);
    EXPECT_EQ(file[717], 0x12);
    // The addend touches nothing but the check value, so the 660 record bytes equal those of the
    // file written without one.
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + 660, plainCrcFile.begin()));
    EXPECT_EQ(CarriedAddend(file), addend);
    EXPECT_EQ(CarriedAddend(plainCrcFile), 0);
}

TEST_F(ScrambledFileTest, LongerExistingFileBecomesExactly720Bytes) {
    // The old file is longer than the container. Overwriting it in place would leave 4280 old
    // bytes behind the 720 new ones.
    WriteBytes(FinalFile(), std::vector<std::uint8_t>(5000, 0x55));
    ASSERT_TRUE(Write(false));
    EXPECT_EQ(std::filesystem::file_size(FinalFile()), kScrambledFileSize);
}

TEST_F(ScrambledFileTest, TheFinalFileIsWrittenStraightThroughTheSafeWriter) {
    ASSERT_TRUE(Write(true, 0x3A5C));
    // No work file is written, read back or removed: the safe writer's own temporary file is
    // the only other name it uses.
    EXPECT_EQ(files.stepsReached,
              (std::vector<FileStep>{FileStep::Create, FileStep::Write, FileStep::Flush,
                                     FileStep::Rename, FileStep::FlushFolder}));
    // The file on disk must equal what BuildScrambledFile gives in memory for the same records and
    // addend, so the store adds and changes nothing.
    EXPECT_EQ(ReadBytes(FinalFile()), BuildScrambledFile(SampleRecords(), true, 0x3A5C));
}

TEST_F(ScrambledFileTest, AnMmsDatOfTheUserIsLeftAsItIs) {
    const std::vector<std::uint8_t> users(2000, 0x77);
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        WriteBytes(UsersMmsDat(), users);
        if (readOnly) {
            std::filesystem::permissions(UsersMmsDat(), std::filesystem::perms::owner_read);
        }
        ASSERT_TRUE(Write(false));
        EXPECT_EQ(ReadBytes(UsersMmsDat()), users);
        // Exactly these two names may remain: a third would be a temporary file that was not
        // cleaned up.
        EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"mms.dat", "setup.dat"}));
        EXPECT_EQ(UnscrambleFile(ReadBytes(FinalFile())), SampleRecords());
        // Windows refuses to delete a read-only file, so the permissions are given back before the
        // removal.
        std::filesystem::permissions(UsersMmsDat(), std::filesystem::perms::owner_all);
        std::filesystem::remove(UsersMmsDat());
    }
}

TEST_F(ScrambledFileTest, ALinkNamedMmsDatIsNeitherFollowedNorRemoved) {
#if defined(_WIN32)
    GTEST_SKIP() << "POSIX symbolic links; Windows runs have none";
#endif
    // One link to a file of someone else, one to a name where nothing is yet.
    TempFolder victim;
    const std::vector<std::uint8_t> precious(60, 0x42);
    WriteBytes(victim.path() / "precious", precious);
    for (const std::string to : {"precious", "not-yet"}) {
        SCOPED_TRACE(to);
        // The second target does not exist, so this link dangles. Opening it for writing would
        // create "not-yet" in the other folder, which the check of that folder's names would show.
        std::filesystem::create_symlink(victim.path() / to, UsersMmsDat());
        ASSERT_TRUE(Write(false));
        EXPECT_EQ(ReadBytes(victim.path() / "precious"), precious);
        EXPECT_EQ(victim.FileNames(), std::vector<std::string>{"precious"});
        // The question is put to the link itself and not to its target, so it also holds for the
        // dangling one.
        EXPECT_TRUE(std::filesystem::is_symlink(UsersMmsDat()));
        EXPECT_EQ(UnscrambleFile(ReadBytes(FinalFile())), SampleRecords());
        // Removes the link only; its target stays for the next round.
        std::filesystem::remove(UsersMmsDat());
    }
}

TEST_F(ScrambledFileTest, AFailureNamesTheFinalFileAndLeavesTheFolderAsItWas) {
    ASSERT_TRUE(Write(false));
    const std::vector<std::uint8_t> good = ReadBytes(FinalFile());
    const std::vector<std::uint8_t> users(60, 0x11);
    WriteBytes(UsersMmsDat(), users);

    // A failing flush of the folder comes after setup.dat was replaced, so it is not in here.
    for (const FileStep step :
         {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)));
        files.FailAt(step);
        PlainRecords other = SampleRecords();
        // The refused records differ from those already on disk. If the failed write let anything
        // through, setup.dat would no longer equal the good copy.
        other[3][0] ^= 0xFF;
        const FileOutcome result =
            WriteScrambledRecordFile(files, folder.text(), u"setup.dat", other, true, 0x4321);
        // The planned failure is lifted at the end of the attempt, so each round fails at its own
        // step only.
        files.Heal();
        EXPECT_FALSE(result);
        EXPECT_EQ(result.failure().path, OutputPath(folder.text(), u"setup.dat"));
        EXPECT_EQ(result.failure().reason, files.reason);
        // After a failure at any of the four steps no temporary file may stay beside the two names
        // that were there before.
        EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"mms.dat", "setup.dat"}));
        EXPECT_EQ(ReadBytes(FinalFile()), good);
        EXPECT_EQ(ReadBytes(UsersMmsDat()), users);
    }
}

TEST(CarriedAddend, NothingForAFileOfAnotherLength) {
    // Lengths one below and one above 720, and no bytes at all, give no value. That is distinct
    // from 0, which stands for a file whose check value is the plain CRC.
    EXPECT_EQ(CarriedAddend(std::vector<std::uint8_t>(719, 0)), std::nullopt);
    EXPECT_EQ(CarriedAddend(std::vector<std::uint8_t>(721, 0)), std::nullopt);
    EXPECT_EQ(CarriedAddend({}), std::nullopt);
}

TEST(CarriedAddend, CheckValueMinusCrcModulo65536) {
    std::vector<std::uint8_t> file(720, 0);
    const std::uint16_t crc = Crc16(std::span(file).first(660));
    // A check value below the CRC: the difference wraps.
    const std::uint16_t check = static_cast<std::uint16_t>(crc - 5);
    file[716] = check & 0xFF;
    file[717] = check >> 8;
    // The CRC cancels out: (crc - 5) - crc is -5, which is 0xFFFB modulo 65536. The file has no CR
    // LF in it, so CarriedAddend depends on the length alone and not on the line ends.
    EXPECT_EQ(CarriedAddend(file), 0xFFFB);
}

TEST(UnscrambleFile, RefusesWrongLengthsAndMissingLineEnds) {
    FaultInjectingFileStore files;
    TempFolder folder;
    ASSERT_TRUE(
        WriteScrambledRecordFile(files, folder.text(), u"smtp.dat", SampleRecords(), true, 0x5C3A));
    const std::vector<std::uint8_t> file = ReadBytes(folder.path() / "smtp.dat");
    // The intact file must be readable first, or the refusals below would prove nothing. It
    // carries an addend, which does not keep UnscrambleFile from returning the records.
    ASSERT_EQ(UnscrambleFile(file), SampleRecords());

    // The first 660 bytes are the 11 complete records without the check record; that is not
    // enough.
    EXPECT_EQ(UnscrambleFile(std::span(file).first(660)), std::nullopt);
    // Offset 58 is the CR of record 0, 659 the LF of record 10 and 719 the LF of the check record.
    // The check record is thus held to the same line end as the others.
    for (const std::size_t lineEnd : {std::size_t{58}, std::size_t{659}, std::size_t{719}}) {
        std::vector<std::uint8_t> damaged = file;
        damaged[lineEnd] = 0;
        EXPECT_EQ(UnscrambleFile(damaged), std::nullopt) << lineEnd;
    }
}

}  // namespace
}  // namespace quorvel
