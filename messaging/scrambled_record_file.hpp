#pragma once
// The container of setup.dat and smtp.dat: eleven 60-byte records whose bytes 0..49 are
// scrambled, then one plain check record holding a CRC-16 of the eleven stored records.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/record.hpp"
#include "common/services/file_store.hpp"

namespace quorvel {

inline constexpr std::size_t kPlainRecordCount = 11;
inline constexpr std::size_t kScrambledBytesPerRecord = 50;
inline constexpr std::size_t kScrambledRecordsSize = kPlainRecordCount * kRecordSize;   // 660
inline constexpr std::size_t kScrambledFileSize = kScrambledRecordsSize + kRecordSize;  // 720

using PlainRecords = std::array<RecordBlock, kPlainRecordCount>;

// Complement, then swap the nibbles, of bytes 0..49; bytes 50..59 stay. Its own inverse.
void ScrambleRecord(RecordBlock& record);

// Zero bytes with the check value at 56 (low) and 57 (high), CR LF at the end.
RecordBlock BuildCheckRecord(std::uint16_t checkValue);

// The 720 bytes of the file: the records scrambled, then the check record with the CRC of the
// eleven stored records, plus the addend when addAddend is set (a carry out of 16 bits is
// dropped).
std::vector<std::uint8_t> BuildScrambledFile(const PlainRecords& plain, bool addAddend,
                                             std::uint16_t addend);

// Writes that file as finalName into the folder through the writer's safe replacement, whose
// temporary file has a name of its own: no other name in the folder is taken or removed. An
// error names the final file.
FileOutcome WriteScrambledRecordFile(FileStore& files, std::u16string_view folder,
                                     std::u16string_view finalName, const PlainRecords& plain,
                                     bool addAddend, std::uint16_t addend);

// The addend a 720-byte file carries: its check value minus the CRC of its first 660 bytes,
// modulo 65536. Nothing for a file of another length.
std::optional<std::uint16_t> CarriedAddend(std::span<const std::uint8_t> file);

// The plain records of a 720-byte file whose twelve records all end in CR LF; nothing
// otherwise. The check value is not examined (see CarriedAddend).
std::optional<PlainRecords> UnscrambleFile(std::span<const std::uint8_t> file);

}  // namespace quorvel
