/*
 * Computes the CRC one byte at a time from a 256-entry table built at compile time, with the
 * running state kept by the caller, so data in pieces needs one reset and then its updates in
 * order.
 */
#include "common/crc16.hpp"

namespace quorvel {

namespace {

constexpr std::uint16_t kPolynomial = 0x1021;

constexpr std::array<std::uint16_t, 256> MakeTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t crc = static_cast<std::uint16_t>(i << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ kPolynomial)
                                 : static_cast<std::uint16_t>(crc << 1);
        }
        table[i] = crc;
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kTable = MakeTable();

}  // namespace

const std::array<std::uint16_t, 256>& Crc16Table() {
    return kTable;
}

void Crc16Reset(Crc16Register& reg) {
    reg.value = 0;
}

// Returns the whole register, so the result must be cut to 16 bits as Crc16 does.
std::uint32_t Crc16Update(Crc16Register& reg, const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // From a zero register, byte 0x01 picks entry 1, 0x1021, which becomes the new value.
        const std::uint32_t index = ((reg.value >> 8) ^ bytes[i]) & 0xFF;
        reg.value = (reg.value << 8) ^ kTable[index];
    }
    return reg.value;
}

std::uint16_t Crc16(std::span<const std::uint8_t> bytes) {
    Crc16Register reg;
    Crc16Reset(reg);
    return static_cast<std::uint16_t>(Crc16Update(reg, bytes.data(), bytes.size()) & 0xFFFF);
}

}  // namespace quorvel
