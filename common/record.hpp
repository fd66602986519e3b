#pragma once
// The 60-byte record line, the unit of every camera file: zero-filled, CR LF at
// bytes 58 and 59, a CRC where present at bytes 56 (low) and 57 (high).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/narrow_text.hpp"

namespace quorvel {

inline constexpr std::size_t kRecordSize = 60;
inline constexpr std::size_t kRecordCrcLow = 56;
inline constexpr std::size_t kRecordCrcHigh = 57;
inline constexpr std::size_t kTextLengthByte = 57;
inline constexpr std::size_t kTextCapacity = 57;  // bytes 0..56, terminator included

using RecordBlock = std::array<std::uint8_t, kRecordSize>;

// 60 zero bytes ending in CR LF.
RecordBlock BlankRecord();

void StoreRecordCrc(RecordBlock& record, std::uint16_t crc);
std::uint16_t StoredRecordCrc(const RecordBlock& record);
bool HasLineEnd(const RecordBlock& record);

struct TextRecord {
    RecordBlock record;
    NarrowText narrow;  // how the text converted; an unstorable text must be refused by the caller
};

// One typed text: narrow bytes from byte 0, zero-terminated and zero-filled, the length in
// UTF-16 code units at byte 57. A text too long for the record leaves its bytes zero.
TextRecord MakeTextRecord(std::u16string_view text);

}  // namespace quorvel
