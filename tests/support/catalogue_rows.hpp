#pragma once
// A key's texts in every language, in language order, as the table tests read them.

#include <array>
#include <string_view>

#include "common/language.hpp"
#include "texts/text_table.hpp"

namespace quorvel {

using LanguageTexts = std::array<std::u16string_view, kLanguageCount>;

inline std::u16string_view TextIn(const LanguageTexts& texts, Language language) {
    return texts[static_cast<std::size_t>(PositionOf(language))];
}

inline LanguageTexts TextsOfKey(int key) {
    LanguageTexts row;
    for (const Language language : kAllLanguages) {
        row[static_cast<std::size_t>(PositionOf(language))] = texts::TextAt(key, language);
    }
    return row;
}

}  // namespace quorvel
