#pragma once
// Reading setup.dat back into MmsSettings, for a model, with the addend the program is
// configured with.

#include <cstdint>
#include <span>
#include <vector>

#include "messaging/messaging_file_reading.hpp"
#include "mms/mms_records.hpp"

namespace quorvel {

// The check value carries the configured addend exactly with International numbers. The
// settings read keep the default output folder.
MessagingFileReading<DecodedMmsRecords> ReadMmsFile(std::span<const std::uint8_t> file, int model,
                                                    std::uint16_t configuredAddend);

// The other models whose MMS editors read the file too but show it as other values than the
// model's editor does, in model order: the file carries no model, so it may have been written
// for one of them. Empty when the model's editor does not read the file.
std::vector<int> OtherMmsModelsReading(std::span<const std::uint8_t> file, int model,
                                       std::uint16_t configuredAddend);

}  // namespace quorvel
