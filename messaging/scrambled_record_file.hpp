#pragma once
// The container of setup.dat and smtp.dat: eleven 60-byte records whose bytes 0..49 are
// scrambled, then one plain check record holding a CRC-16 of the eleven stored records.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/file_writer.hpp"
#include "common/record.hpp"

namespace quorvel {

inline constexpr std::size_t kPlainRecordCount = 11;
inline constexpr std::size_t kScrambledBytesPerRecord = 50;
inline constexpr std::size_t kScrambledRecordsSize = kPlainRecordCount * kRecordSize;   // 660
inline constexpr std::size_t kScrambledFileSize = kScrambledRecordsSize + kRecordSize;  // 720
inline constexpr std::u16string_view kWorkFileName = u"mms.dat";

using PlainRecords = std::array<RecordBlock, kPlainRecordCount>;

// Complement, then swap the nibbles, of bytes 0..49; bytes 50..59 stay. Its own inverse.
void ScrambleRecord(RecordBlock& record);

// Zero bytes with the check value at 56 (low) and 57 (high), CR LF at the end.
RecordBlock BuildCheckRecord(std::uint16_t checkValue);

// The plain records go to the work file mms.dat in the folder, are read back record by
// record, scrambled and written as the final file with its check record. The final file
// replaces an old one only when complete; the work file is removed after every outcome.
// Returns the first failure.
FileResult WriteScrambledRecordFile(FileWriter& files, std::u16string_view folder,
                                    std::u16string_view finalName, const PlainRecords& plain,
                                    bool addAddend, std::uint16_t addend);

// The addend a 720-byte file carries: its check value minus the CRC of its first 660 bytes,
// modulo 65536. Nothing for a file of another length.
std::optional<std::uint16_t> CarriedAddend(std::span<const std::uint8_t> file);

// The plain records of a 720-byte file whose twelve records all end in CR LF; nothing
// otherwise. The check value is not examined (see CarriedAddend).
std::optional<PlainRecords> UnscrambleFile(std::span<const std::uint8_t> file);

}  // namespace quorvel
