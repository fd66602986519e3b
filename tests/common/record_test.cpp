/*
 * Fixes the byte layout of a record and the narrow encoding of the texts put into it. A blank
 * record is zeros up to the CR LF in bytes 58 and 59. A checksum takes bytes 56 and 57, whereas a
 * text record keeps its length in byte 57.
 */
#include "common/record.hpp"

#include <gtest/gtest.h>

#include "common/narrow_text.hpp"

namespace quorvel {
namespace {

TEST(Record, BlankRecordIsZeroFilledWithCrLf) {
    const RecordBlock r = BlankRecord();
    for (std::size_t i = 0; i < 58; ++i) EXPECT_EQ(r[i], 0) << i;
    EXPECT_EQ(r[58], 0x0D);
    EXPECT_EQ(r[59], 0x0A);
    EXPECT_TRUE(HasLineEnd(r));
}

TEST(Record, CrcIsStoredLowByteFirst) {
    RecordBlock r = BlankRecord();
    StoreRecordCrc(r, 0xB89B);
    EXPECT_EQ(r[56], 0x9B);
    EXPECT_EQ(r[57], 0xB8);
    EXPECT_EQ(StoredRecordCrc(r), 0xB89B);
}

TEST(TextRecord, HoldsNarrowTextAndItsLengthInCodeUnits) {
    const TextRecord t = MakeTextRecord(u"+4917012345");
    ASSERT_TRUE(t.narrow);
    EXPECT_EQ(std::string(t.record.begin(), t.record.begin() + 11), "+4917012345");
    EXPECT_EQ(t.record[11], 0);  // terminator
    EXPECT_EQ(t.record[57], 11);
    EXPECT_TRUE(HasLineEnd(t.record));

    // Length 0 leaves byte 57 at zero, so nothing differs from a blank record.
    const TextRecord empty = MakeTextRecord(u"");
    EXPECT_EQ(empty.record, BlankRecord());
}

TEST(TextRecord, TextTooLongKeepsZeroBytesButItsLength) {
    // 57 letters would fill bytes 0 to 56 and leave the terminator no place before the length
    // byte.
    const std::u16string text(57, u'a');
    const TextRecord t = MakeTextRecord(text);
    ASSERT_FALSE(t.narrow);
    EXPECT_EQ(t.narrow.failure().reason, NarrowRefusal::Reason::TooLong);
    for (std::size_t i = 0; i < 57; ++i) EXPECT_EQ(t.record[i], 0) << i;
    EXPECT_EQ(t.record[57], 57);
}

TEST(EncodeNarrow, AsciiAndCodePage437AreStoredOthersAreReported) {
    EXPECT_EQ(EncodeNarrow(u"abc@x.de", 60).value(), "abc@x.de");
    EXPECT_EQ(EncodeNarrow(u"Müller", 60).value(), "M\x81ller");
    EXPECT_EQ(EncodeNarrow(u"ÇÿΩ", 60).value(), "\x80\x98\xEA");

    const NarrowText chinese = EncodeNarrow(u"ab中c", 60);
    ASSERT_FALSE(chinese);
    EXPECT_EQ(chinese.failure().reason, NarrowRefusal::Reason::Unstorable);
    EXPECT_EQ(chinese.failure().failedCharacter, u'中');
    // Positions count from zero.
    EXPECT_EQ(chinese.failure().failedPosition, 2u);

    // The explicit length 3 keeps the zero character, which would otherwise end the literal after
    // "a".
    const NarrowText withNul = EncodeNarrow(std::u16string(u"a\0b", 3), 60);
    ASSERT_FALSE(withNul);
    EXPECT_EQ(withNul.failure().reason, NarrowRefusal::Reason::Unstorable);
}

TEST(EncodeNarrow, CapacityCountsTheTerminator) {
    // 59 characters and the terminator fill 60 exactly; 60 characters would need 61.
    EXPECT_TRUE(EncodeNarrow(std::u16string(59, u'x'), 60));
    const NarrowText tooLong = EncodeNarrow(std::u16string(60, u'x'), 60);
    ASSERT_FALSE(tooLong);
    EXPECT_EQ(tooLong.failure().reason, NarrowRefusal::Reason::TooLong);
}

TEST(DecodeNarrow, IsTheInverseAndStopsAtZero) {
    EXPECT_EQ(DecodeNarrow(std::string("M\x81ller\0junk", 11)), u"Müller");
}

}  // namespace
}  // namespace quorvel
