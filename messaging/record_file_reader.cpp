/*
 * Judges a stored record file in steps, from length to line ends to the zero bytes of the check
 * record, and decodes it once these pass. The faults of the records are gathered before the first
 * is reported, so a refusal for one still carries the others. The CRC is taken over the scrambled
 * bytes as stored. A separate comparison walks two sets of plain records in file order and stops
 * at the first unequal byte.
 */
#include "messaging/record_file_reader.hpp"

#include <algorithm>

#include "common/crc16.hpp"
#include "common/hex_text.hpp"

namespace quorvel {

namespace {

constexpr std::size_t kRecordsInFile = kPlainRecordCount + 1;

// Has no bounds check of its own; the length test in the caller must come first.
RecordBlock RecordAt(std::span<const std::uint8_t> file, std::size_t index) {
    RecordBlock record{};
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(index * kRecordSize), kRecordSize,
                record.begin());
    return record;
}

}  // namespace

RecordFileReading ReadScrambledRecordFile(std::span<const std::uint8_t> file) {
    RecordFileReading r;
    auto refuse = [&r](ReadReason reason, ReadDetail detail) {
        r.problem = reason;
        r.detail = std::move(detail);
        return r;
    };
    if (file.size() != kScrambledFileSize) {
        return refuse(ReadReason::WrongLength, {"length", std::to_string(file.size()) + " bytes",
                                                std::to_string(kScrambledFileSize) + " bytes"});
    }
    for (std::size_t i = 0; i < kRecordsInFile; ++i) {
        if (!HasLineEnd(RecordAt(file, i))) r.recordsWithoutLineEnd.push_back(i);
    }
    const auto check = file.subspan(kScrambledRecordsSize, kRecordCrcLow);
    r.checkRecordNotBlank =
        std::any_of(check.begin(), check.end(), [](std::uint8_t b) { return b != 0; });
    if (!r.recordsWithoutLineEnd.empty()) {
        // For record 2, end is 3 * 60 = 180, so the message shows bytes 178 and 179.
        const std::size_t end = (r.recordsWithoutLineEnd.front() + 1) * kRecordSize;
        return refuse(ReadReason::NoLineEnd,
                      {"record " + std::to_string(r.recordsWithoutLineEnd.front()),
                       Hex8(file[end - 2]) + " " + Hex8(file[end - 1]), "0D 0A"});
    }
    if (r.checkRecordNotBlank) {
        return refuse(ReadReason::CheckRecordNotBlank,
                      {"bytes " + std::to_string(kScrambledRecordsSize) + ".." +
                           std::to_string(kScrambledRecordsSize + kRecordCrcLow - 1),
                       "not all zero", "all zero"});
    }
    // Dereferenced without a test because the length and the line ends, the grounds on which these
    // calls return nothing, are already checked.
    r.records = *UnscrambleFile(file);
    r.computedCrc = Crc16(file.first(kScrambledRecordsSize));
    r.carriedAddend = *CarriedAddend(file);
    r.storedCheck = static_cast<std::uint16_t>(r.computedCrc + r.carriedAddend);
    return r;
}

std::optional<RecordDifference> FirstRecordDifference(const PlainRecords& written,
                                                      const PlainRecords& file) {
    for (std::size_t r = 0; r < written.size(); ++r) {
        for (std::size_t b = 0; b < kRecordSize; ++b) {
            if (written[r][b] != file[r][b])
                return RecordDifference{r, b, file[r][b], written[r][b]};
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
