#pragma once
// Reading setup.dat or smtp.dat back: the container checks and the unscrambled records. The
// check value is only taken apart here; which addend it must carry is the file kind's question.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/reading.hpp"
#include "messaging/scrambled_record_file.hpp"

namespace quorvel {

struct RecordFileReading {
    // The first of: WrongLength (not twelve records of 60 bytes), NoLineEnd (a record that
    // does not end in CR LF), CheckRecordNotBlank (the check record holds more than its check
    // value); None for a sound container.
    ReadReason problem = ReadReason::None;
    ReadDetail detail;
    // Of a file of the right length, for a message that names them all:
    std::vector<std::size_t> recordsWithoutLineEnd;  // 0..11
    bool checkRecordNotBlank = false;
    // Of a sound container:
    PlainRecords records{};  // unscrambled
    std::uint16_t storedCheck = 0;
    std::uint16_t computedCrc = 0;    // of the eleven records as stored
    std::uint16_t carriedAddend = 0;  // storedCheck - computedCrc, modulo 65536
    explicit operator bool() const { return problem == ReadReason::None; }
};

RecordFileReading ReadScrambledRecordFile(std::span<const std::uint8_t> file);

// Where records written from the settings read differ from the file's; nothing when the
// records are equal.
struct RecordDifference {
    std::size_t record;
    std::size_t byte;
    std::uint8_t found;    // unscrambled
    std::uint8_t written;  // what writing the settings read puts there
};
std::optional<RecordDifference> FirstRecordDifference(const PlainRecords& written,
                                                      const PlainRecords& file);

}  // namespace quorvel
