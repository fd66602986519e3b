#pragma once
// The languages as the tests walk them and as a failing check names them.

#include <ostream>
#include <vector>

#include "common/language.hpp"

namespace quorvel {

// A language is named by its stored number 1..15.
inline std::ostream& operator<<(std::ostream& out, Language language) {
    return out << LanguageNumber(language);
}

// Every language from first on, in catalogue order.
inline std::vector<Language> LanguagesFrom(Language first) {
    return {kAllLanguages.begin() + PositionOf(first), kAllLanguages.end()};
}

}  // namespace quorvel
