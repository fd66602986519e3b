#pragma once
// Code page 437, the usual OEM code page of the cameras' PC software, compiled in.

#include <array>

namespace quorvel {

extern const std::array<char16_t, 128> kCodePage437High;

}  // namespace quorvel
