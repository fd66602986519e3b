#pragma once
// Reading smtp.dat back into SmtpSettings, for an editor class, with the addend the program
// is configured with.

#include <cstdint>
#include <optional>
#include <span>

#include "catalogue/model_catalogue.hpp"
#include "messaging/record_file_reader.hpp"
#include "smtp/smtp_records.hpp"

namespace quorvel {

enum class SmtpReadProblem {
    None,
    Container,      // length, line ends or check record: see container
    ForeignValues,  // the settings record holds values no SMTP editor writes
    OtherModel,     // the class would write other records for these settings
};

// Why a class would not write the records it reads; None when it writes exactly them.
enum class SmtpMisfit { None, NoSuchCarrier, Unstorable, Records };
struct SmtpFit {
    SmtpMisfit misfit = SmtpMisfit::None;
    RecordDifference difference{};  // Records: the first byte that differs
};
SmtpFit SmtpRecordsFit(const DecodedSmtpRecords& decoded, const PlainRecords& file,
                       SmtpEditorClass editor);

struct SmtpFileReading {
    SmtpReadProblem problem = SmtpReadProblem::None;
    RecordFileReading container;
    DecodedSmtpRecords decoded;  // the output folder is empty
    std::uint16_t expectedAddend = 0;
    SmtpFit fit;
    explicit operator bool() const { return problem == SmtpReadProblem::None; }
    // A check value that fits another addend: the file is read, and this is its addend.
    std::optional<std::uint16_t> OtherAddend() const;
    // How Read words the problem; nothing when the file was read.
    std::optional<ReadRefusal> Refusal() const;
};

SmtpFileReading ReadSmtpFile(std::span<const std::uint8_t> file, SmtpEditorClass editor,
                             std::uint16_t configuredAddend);

}  // namespace quorvel
