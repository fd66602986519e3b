#pragma once
// Reading setup.dat back into MmsSettings, for a model, with the addend the program is
// configured with.

#include <cstdint>
#include <optional>
#include <span>

#include "messaging/record_file_reader.hpp"
#include "mms/mms_records.hpp"

namespace quorvel {

enum class MmsReadProblem {
    None,
    Container,      // length, line ends or check record: see container
    CheckMismatch,  // Domestic numbers store the CRC unchanged, and this one differs
    ForeignValues,  // the settings record holds values no MMS editor writes
    OtherModel,     // the model would write other records for these settings
};

// Why a model would not write the records it reads; None when it writes exactly them.
enum class MmsMisfit { None, NoSuchCarrier, NoSuchSendEntry, Records };
struct MmsFit {
    MmsMisfit misfit = MmsMisfit::None;
    RecordDifference difference{};  // Records: the first byte that differs
};
MmsFit MmsRecordsFit(const DecodedMmsRecords& decoded, const PlainRecords& file, int model);

struct MmsFileReading {
    MmsReadProblem problem = MmsReadProblem::None;
    RecordFileReading container;
    DecodedMmsRecords decoded;         // the settings read; the output folder keeps its default
    std::uint16_t expectedAddend = 0;  // 0 for Domestic numbers, else the configured one
    MmsFit fit;
    explicit operator bool() const { return problem == MmsReadProblem::None; }
    // International numbers with a check value that fits another addend: the file is read,
    // and this is the addend it carries.
    std::optional<std::uint16_t> OtherAddend() const;
    // How Read words the problem; nothing when the file was read.
    std::optional<ReadRefusal> Refusal() const;
};

MmsFileReading ReadMmsFile(std::span<const std::uint8_t> file, int model,
                           std::uint16_t configuredAddend);

}  // namespace quorvel
