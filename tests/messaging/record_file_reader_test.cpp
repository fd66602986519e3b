/*
 * Damages a well-formed 720-byte container and checks that the reader reports a single fault with
 * its place, the bytes found there and the bytes expected. Each case starts from a fresh sound
 * file, so damage does not add up from one case to the next. An undamaged file closes the test: it
 * must give no fault and the addend it was built with.
 */
#include "messaging/record_file_reader.hpp"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

std::vector<std::uint8_t> SoundFile() {
    PlainRecords records{};
    for (RecordBlock& record : records) record = BlankRecord();
    return BuildScrambledFile(records, true, 0x3A5C);
}

// The container names the first fault of a damaged file, where it is and what it holds.
TEST(ReadScrambledRecordFile, NamesTheFirstFaultAndWhereItIs) {
    struct Case {
        const char* name;
        void (*damage)(std::vector<std::uint8_t>&);
        ReadReason reason;
        ReadDetail detail;
    };
    const Case cases[] = {
        {"one record short",
         [](auto& b) { b.resize(660); },
         ReadReason::WrongLength,
         {"length", "660 bytes", "720 bytes"}},
        {"records 3 and 7 end in LF only",
         [](auto& b) {
             // Offset 238 is the CR of record 3, so the pair there reads 0A 0A. Record 7 loses its
             // LF at offset 479 only to show that the earlier record is the one named.
             b[3 * 60 + 58] = 0x0A;
             b[7 * 60 + 59] = 0x20;
         },
         ReadReason::NoLineEnd,
         {"record 3", "0A 0A", "0D 0A"}},
        {"a line end missing and the check record not blank",
         [](auto& b) {
             // Offset 719 is the LF of the check record, counted as record 11. Offset 700 lies in
             // its zero area, so both faults are present and the line end must win.
             b[11 * 60 + 59] = 0x0D;
             b[700] = 1;
         },
         ReadReason::NoLineEnd,
         {"record 11", "0D 0D", "0D 0A"}},
        {"the check record not blank",
         [](auto& b) { b[660] = 1; },
         ReadReason::CheckRecordNotBlank,
         {"bytes 660..715", "not all zero", "all zero"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = SoundFile();
        c.damage(bytes);
        const RecordFileReading read = ReadScrambledRecordFile(bytes);
        EXPECT_EQ(read.problem, c.reason);
        EXPECT_EQ(read.detail.where, c.detail.where);
        EXPECT_EQ(read.detail.found, c.detail.found);
        EXPECT_EQ(read.detail.expected, c.detail.expected);
    }
    const RecordFileReading sound = ReadScrambledRecordFile(SoundFile());
    EXPECT_EQ(sound.problem, ReadReason::None);
    EXPECT_EQ(sound.carriedAddend, 0x3A5C);
}

}  // namespace
}  // namespace quorvel
