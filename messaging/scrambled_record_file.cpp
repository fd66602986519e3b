/*
 * Builds the container and takes it apart again. Writing appends the scrambled records, takes the
 * CRC of what is there so far and closes with the check record. Reading is split in two: one call
 * recovers the records and another the addend, so neither depends on the other's result.
 */
#include "messaging/scrambled_record_file.hpp"

#include <algorithm>

#include "common/crc16.hpp"
#include "common/files/output_path.hpp"

namespace quorvel {

namespace {

// 0x41 becomes 0xBE and then 0xEB; a second pass gives 0x14 and then 0x41 again. The complement is
// cut to eight bits before the shifts, because ~ yields an int whose high bits would otherwise
// move into the low nibble.
std::uint8_t ScrambleByte(std::uint8_t plain) {
    const auto complement = static_cast<std::uint8_t>(~plain);
    return static_cast<std::uint8_t>((complement << 4) | (complement >> 4));
}

RecordBlock RecordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
    RecordBlock record{};
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(index * kRecordSize);
    std::copy(first, first + static_cast<std::ptrdiff_t>(kRecordSize), record.begin());
    return record;
}

}  // namespace

void ScrambleRecord(RecordBlock& record) {
    for (std::size_t i = 0; i < kScrambledBytesPerRecord; ++i) record[i] = ScrambleByte(record[i]);
}

RecordBlock BuildCheckRecord(std::uint16_t checkValue) {
    RecordBlock record = BlankRecord();
    StoreRecordCrc(record, checkValue);
    return record;
}

std::vector<std::uint8_t> BuildScrambledFile(const PlainRecords& plain, bool addAddend,
                                             std::uint16_t addend) {
    std::vector<std::uint8_t> file;
    file.reserve(kScrambledFileSize);
    // Taken by value, since scrambling works in place.
    for (RecordBlock record : plain) {
        ScrambleRecord(record);
        file.insert(file.end(), record.begin(), record.end());
    }
    // Must come before the check record is appended, or the CRC would cover more than the 660
    // record bytes.
    const std::uint16_t crc = Crc16(file);
    const RecordBlock check =
        BuildCheckRecord(addAddend ? static_cast<std::uint16_t>(crc + addend) : crc);
    file.insert(file.end(), check.begin(), check.end());
    return file;
}

FileOutcome WriteScrambledRecordFile(FileStore& files, std::u16string_view folder,
                                     std::u16string_view finalName, const PlainRecords& plain,
                                     bool addAddend, std::uint16_t addend) {
    return files.WriteFile(OutputPath(folder, finalName),
                           BuildScrambledFile(plain, addAddend, addend));
}

std::optional<std::uint16_t> CarriedAddend(std::span<const std::uint8_t> file) {
    if (file.size() != kScrambledFileSize) return std::nullopt;
    const RecordBlock check = RecordAt(file, kPlainRecordCount);
    // The difference may be negative as an int, and the cast wraps it: 0x0005 - 0xFFFB gives
    // 0x000A.
    return static_cast<std::uint16_t>(StoredRecordCrc(check) -
                                      Crc16(file.first(kScrambledRecordsSize)));
}

std::optional<PlainRecords> UnscrambleFile(std::span<const std::uint8_t> file) {
    if (file.size() != kScrambledFileSize) return std::nullopt;
    if (!HasLineEnd(RecordAt(file, kPlainRecordCount))) return std::nullopt;
    PlainRecords records{};
    for (std::size_t i = 0; i < kPlainRecordCount; ++i) {
        records[i] = RecordAt(file, i);
        // Tested on the stored record, which works because the line end lies beyond the scrambled
        // bytes.
        if (!HasLineEnd(records[i])) return std::nullopt;
        ScrambleRecord(records[i]);
    }
    return records;
}

}  // namespace quorvel
