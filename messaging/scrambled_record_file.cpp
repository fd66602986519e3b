#include "messaging/scrambled_record_file.hpp"

#include <algorithm>
#include <vector>

#include "common/crc16.hpp"
#include "common/output_path.hpp"

namespace quorvel {

namespace {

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

std::vector<std::uint8_t> Concatenate(const PlainRecords& records) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kScrambledRecordsSize);
    for (const RecordBlock& record : records)
        bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

// The CRC of the eleven records as stored, plus the addend when the file kind takes one;
// a carry out of 16 bits is dropped.
std::uint16_t CheckValueOf(std::span<const std::uint8_t> storedRecords, bool addAddend,
                           std::uint16_t addend) {
    const std::uint16_t crc = Crc16(storedRecords);
    return addAddend ? static_cast<std::uint16_t>(crc + addend) : crc;
}

FileResult ShortWorkFile(const std::u16string& path) {
    return FileResult{false, FileError{path, "the work file was read back incomplete"}};
}

// Steps 2 to 7 of a generation: everything between creating and removing the work file.
FileResult WriteThroughWorkFile(FileWriter& files, const std::u16string& workPath,
                                const std::u16string& finalPath, const PlainRecords& plain,
                                bool addAddend, std::uint16_t addend) {
    const std::vector<std::uint8_t> plainBytes = Concatenate(plain);
    // A stale mms.dat is ours to replace even when it was left read-only: it is removed
    // first (a link is removed, not followed) and the work file made anew. A failure here
    // shows in the write that follows.
    files.RemoveFile(workPath);
    if (FileResult written = files.WriteFile(workPath, plainBytes); !written) return written;

    const ReadResult readBack = files.ReadFile(workPath);
    if (!readBack) return FileResult{false, readBack.error};
    if (readBack.bytes.size() < kScrambledRecordsSize) return ShortWorkFile(workPath);

    std::vector<std::uint8_t> finalBytes;
    finalBytes.reserve(kScrambledFileSize);
    for (std::size_t i = 0; i < kPlainRecordCount; ++i) {
        RecordBlock record = RecordAt(readBack.bytes, i);
        ScrambleRecord(record);
        finalBytes.insert(finalBytes.end(), record.begin(), record.end());
    }
    const RecordBlock check = BuildCheckRecord(CheckValueOf(finalBytes, addAddend, addend));
    finalBytes.insert(finalBytes.end(), check.begin(), check.end());
    return files.WriteFile(finalPath, finalBytes);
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

FileResult WriteScrambledRecordFile(FileWriter& files, std::u16string_view folder,
                                    std::u16string_view finalName, const PlainRecords& plain,
                                    bool addAddend, std::uint16_t addend) {
    const std::u16string workPath = OutputPath(folder, kWorkFileName);
    const std::u16string finalPath = OutputPath(folder, finalName);
    const FileResult result =
        WriteThroughWorkFile(files, workPath, finalPath, plain, addAddend, addend);
    // Also after a failure: an older mms.dat or one whose read-back failed must not stay.
    const FileResult removed = files.RemoveFile(workPath);
    return result ? removed : result;
}

std::optional<std::uint16_t> CarriedAddend(std::span<const std::uint8_t> file) {
    if (file.size() != kScrambledFileSize) return std::nullopt;
    const RecordBlock check = RecordAt(file, kPlainRecordCount);
    return static_cast<std::uint16_t>(StoredRecordCrc(check) -
                                      Crc16(file.first(kScrambledRecordsSize)));
}

std::optional<PlainRecords> UnscrambleFile(std::span<const std::uint8_t> file) {
    if (file.size() != kScrambledFileSize) return std::nullopt;
    if (!HasLineEnd(RecordAt(file, kPlainRecordCount))) return std::nullopt;
    PlainRecords records{};
    for (std::size_t i = 0; i < kPlainRecordCount; ++i) {
        records[i] = RecordAt(file, i);
        if (!HasLineEnd(records[i])) return std::nullopt;
        ScrambleRecord(records[i]);
    }
    return records;
}

}  // namespace quorvel
