#pragma once
// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final XOR.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvel {

// The running register. Only its low 16 bits are the CRC; the bits above collect
// shifted-out data and are never read.
struct Crc16Register {
    std::uint32_t value = 0;
};

const std::array<std::uint16_t, 256>& Crc16Table();

void Crc16Reset(Crc16Register& reg);
std::uint32_t Crc16Update(Crc16Register& reg, const std::uint8_t* bytes, std::size_t count);

// The CRC of one block, from a fresh register.
std::uint16_t Crc16(std::span<const std::uint8_t> bytes);

}  // namespace quorvel
