#pragma once
// Reading smtp.dat back into SmtpSettings, for an editor class, with the addend the program
// is configured with.

#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/model_catalogue.hpp"
#include "messaging/messaging_file_reading.hpp"
#include "smtp/smtp_records.hpp"

namespace quorvel {

// The check value always carries the configured addend. The settings read have an empty
// output folder.
MessagingFileReading<DecodedSmtpRecords> ReadSmtpFile(std::span<const std::uint8_t> file,
                                                      SmtpEditorClass editor,
                                                      std::uint16_t configuredAddend);

// The other models whose SMTP editors read the file too but show it as other values than the
// model's editor does, in model order: the file carries no model, so it may have been written
// for one of them. Empty when the model's editor does not read the file.
std::vector<int> OtherSmtpModelsReading(std::span<const std::uint8_t> file, int model,
                                        std::uint16_t configuredAddend);

}  // namespace quorvel
