#pragma once
// The system's default language as a Windows language identifier (2052, 1031, 5127 ...),
// which is what start-up decides on. Windows says it itself; elsewhere it comes from the
// system locale.

#include <QLocale>

#include "common/services/system_language.hpp"

namespace quorvel {

// The identifier of a locale: the common locales of the 15 interface languages are known,
// a known language in another territory gives that language's main identifier, and any
// other language gives 1033 (English, United States).
std::uint16_t LanguageIdOf(const QLocale& locale);

class LocaleSystemLanguage final : public SystemLanguage {
  public:
    std::uint16_t DefaultLanguageId() const override;
};

}  // namespace quorvel
