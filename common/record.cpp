/*
 * Builds and reads the fixed 60-byte record: blank line, CRC, line end, and a record filled from
 * one text.
 */
#include "common/record.hpp"

#include <algorithm>

namespace quorvel {

RecordBlock BlankRecord() {
    RecordBlock record{};
    record[58] = 0x0D;
    record[59] = 0x0A;
    return record;
}

void StoreRecordCrc(RecordBlock& record, std::uint16_t crc) {
    // Low byte first: 0x1234 puts 0x34 at byte 56 and 0x12 at byte 57.
    record[kRecordCrcLow] = static_cast<std::uint8_t>(crc & 0xFF);
    record[kRecordCrcHigh] = static_cast<std::uint8_t>(crc >> 8);
}

std::uint16_t StoredRecordCrc(const RecordBlock& record) {
    return static_cast<std::uint16_t>(record[kRecordCrcLow] | (record[kRecordCrcHigh] << 8));
}

bool HasLineEnd(const RecordBlock& record) {
    return record[58] == 0x0D && record[59] == 0x0A;
}

TextRecord MakeTextRecord(std::u16string_view text) {
    TextRecord result{BlankRecord(), EncodeNarrow(text, kTextCapacity)};
    if (result.narrow) {
        const std::string& bytes = result.narrow.value();
        std::copy(bytes.begin(), bytes.end(), result.record.begin());
    }
    // Byte 57 is also the CRC's high byte, so StoreRecordCrc on a text record would overwrite this
    // length.
    result.record[kTextLengthByte] = static_cast<std::uint8_t>(text.size() & 0xFF);
    return result;
}

}  // namespace quorvel
