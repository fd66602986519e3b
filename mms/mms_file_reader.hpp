#pragma once
// Reading setup.dat back into MmsSettings, for a model, with the addend the program is
// configured with.

#include <cstdint>
#include <span>

#include "messaging/messaging_file_reading.hpp"
#include "mms/mms_records.hpp"

namespace quorvel {

// The check value carries the configured addend exactly with International numbers. The
// settings read keep the default output folder.
MessagingFileReading<DecodedMmsRecords> ReadMmsFile(std::span<const std::uint8_t> file, int model,
                                                    std::uint16_t configuredAddend);

}  // namespace quorvel
