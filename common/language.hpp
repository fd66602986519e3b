#pragma once
// The 15 interface languages, in the order of the text catalogues (translations/*.po) and of
// the main window's language list.

#include <array>

namespace quorvel {

enum class Language {
    Chinese,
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

inline constexpr int kLanguageCount = 15;

inline constexpr std::array<Language, kLanguageCount> kAllLanguages = {
    Language::Chinese, Language::English,   Language::German,     Language::Finnish,
    Language::Italian, Language::French,    Language::Hungarian,  Language::Slovenian,
    Language::Czech,   Language::Japanese,  Language::Lithuanian, Language::Polish,
    Language::Turkish, Language::Ukrainian, Language::Russian,
};

// The position 0..14 of a language in the catalogues and in the language list.
constexpr int PositionOf(Language language) {
    return static_cast<int>(language);
}

// A language is stored as a number 1..15 (1 Chinese, 2 English, ... 15 Russian): the
// preference, the language byte of every file, a profile's "language".
constexpr int LanguageNumber(Language language) {
    return PositionOf(language) + 1;
}

constexpr bool IsLanguageNumber(int number) {
    return number >= 1 && number <= kLanguageCount;
}

// The language a stored number names; any other number gives English, so a damaged value
// never reaches past the tables.
constexpr Language LanguageOfNumber(int number) {
    return IsLanguageNumber(number) ? static_cast<Language>(number - 1) : Language::English;
}

}  // namespace quorvel
