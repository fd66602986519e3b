#include "common/crc16.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace quorvel {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Crc16, KnownValues) {
    EXPECT_EQ(Crc16(Bytes("123456789")), 0x31C3);  // the CRC-16/XMODEM check value
    EXPECT_EQ(Crc16(std::span<const std::uint8_t>{}), 0);
    EXPECT_EQ(Crc16Table()[1], 0x1021);
    EXPECT_EQ(Crc16Table()[2], 0x2042);
}

TEST(Crc16, RunningRegisterEqualsOneShotAndResetsToZero) {
    const auto data = Bytes("123456789");
    Crc16Register reg;
    Crc16Update(reg, data.data(), 4);
    const std::uint32_t value = Crc16Update(reg, data.data() + 4, data.size() - 4);
    // Bits above 15 collect shifted-out data; only the low 16 bits are the CRC.
    EXPECT_EQ(value & 0xFFFF, 0x31C3);
    Crc16Reset(reg);
    EXPECT_EQ(reg.value, 0u);
}

}  // namespace
}  // namespace quorvel
