#pragma once
// A key's texts in every language, in language order, as the table tests read them.

#include "common/language.hpp"
#include "texts/text_table.hpp"

namespace quorvel {

inline LanguageTexts TextsOfKey(int key) {
    LanguageTexts row;
    for (int language = 0; language < texts::kLanguageCount; ++language) {
        row[static_cast<std::size_t>(language)] = texts::TextAt(key, language);
    }
    return row;
}

}  // namespace quorvel
