#pragma once
// Reading smtp.dat back into SmtpSettings, for an editor class, with the addend the program
// is configured with.

#include <cstdint>
#include <span>

#include "catalogue/model_catalogue.hpp"
#include "messaging/messaging_file_reading.hpp"
#include "smtp/smtp_records.hpp"

namespace quorvel {

// The check value always carries the configured addend. The settings read have an empty
// output folder.
MessagingFileReading<DecodedSmtpRecords> ReadSmtpFile(std::span<const std::uint8_t> file,
                                                      SmtpEditorClass editor,
                                                      std::uint16_t configuredAddend);

}  // namespace quorvel
