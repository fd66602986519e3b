#pragma once

#include <cstdint>

namespace quorvel {

// The operating system's default language identifier (2052 Chinese (PRC), 1031 German,
// 5127 German (Liechtenstein), 1033 English (US) ...).
class SystemLanguage {
  public:
    virtual ~SystemLanguage() = default;
    virtual std::uint16_t DefaultLanguageId() const = 0;
};

}  // namespace quorvel
