#include "messaging/record_file_reader.hpp"

#include <algorithm>

#include "common/crc16.hpp"

namespace quorvel {

namespace {

constexpr std::size_t kRecordsInFile = kPlainRecordCount + 1;

RecordBlock RecordAt(std::span<const std::uint8_t> file, std::size_t index) {
    RecordBlock record{};
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(index * kRecordSize), kRecordSize,
                record.begin());
    return record;
}

}  // namespace

RecordFileReading ReadScrambledRecordFile(std::span<const std::uint8_t> file) {
    RecordFileReading r;
    if (file.size() != kScrambledFileSize) {
        r.problem = RecordFileProblem::WrongLength;
        return r;
    }
    for (std::size_t i = 0; i < kRecordsInFile; ++i) {
        if (!HasLineEnd(RecordAt(file, i))) r.recordsWithoutLineEnd.push_back(i);
    }
    const auto check = file.subspan(kScrambledRecordsSize, kRecordCrcLow);
    r.checkRecordNotBlank =
        std::any_of(check.begin(), check.end(), [](std::uint8_t b) { return b != 0; });
    if (!r.recordsWithoutLineEnd.empty()) {
        r.problem = RecordFileProblem::NoLineEnd;
        return r;
    }
    if (r.checkRecordNotBlank) {
        r.problem = RecordFileProblem::CheckRecordNotBlank;
        return r;
    }
    r.records = *UnscrambleFile(file);
    r.computedCrc = Crc16(file.first(kScrambledRecordsSize));
    r.carriedAddend = *CarriedAddend(file);
    r.storedCheck = static_cast<std::uint16_t>(r.computedCrc + r.carriedAddend);
    return r;
}

ReadRefusal RefusalOf(RecordFileProblem problem) {
    switch (problem) {
        case RecordFileProblem::WrongLength:
            return ReadRefusal::WrongLength;
        case RecordFileProblem::NoLineEnd:
            return ReadRefusal::NoLineEnd;
        case RecordFileProblem::CheckRecordNotBlank:
        case RecordFileProblem::None:
            break;
    }
    return ReadRefusal::CheckMismatch;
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
