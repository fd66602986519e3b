#pragma once
// The language a message is shown in: one of the 15 interface languages, numbered as the
// label tables number them (1 Chinese, 2 English, ... 15 Russian).

#include <array>
#include <string_view>

#include "common/labels.hpp"

namespace quorvel {

enum class Language {
    Chinese = 1,
    English,
    German,
    Finnish,
    Italian,
    French,
    Hungarian,
    Slovenian,
    Czech,
    Japanese,
    Lithuanian,
    Polish,
    Turkish,
    Ukrainian,
    Russian,
};

inline constexpr std::array<Language, kLanguageCount> kAllLanguages = {
    Language::Chinese,   Language::English,    Language::German,
    Language::Finnish,   Language::Italian,    Language::French,
    Language::Hungarian, Language::Slovenian,  Language::Czech,
    Language::Japanese,  Language::Lithuanian, Language::Polish,
    Language::Turkish,   Language::Ukrainian,  Language::Russian,
};

// The language of an interface language index 1..15; any other index gives English.
constexpr Language LanguageOfNumber(Language language) {
    if (language < 1 || language > kLanguageCount) return Language::English;
    return static_cast<Language>(language);
}

// A text in every language, in language order (texts[0] Chinese ... texts[14] Russian).
using LanguageTexts = std::array<std::u16string_view, kLanguageCount>;

constexpr std::u16string_view TextIn(const LanguageTexts& texts, Language language) {
    return texts[static_cast<std::size_t>(language) - 1];
}

}  // namespace quorvel
