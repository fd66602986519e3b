#pragma once
// The language a message is shown in: one of the 15 interface languages, numbered as the
// label tables number them (1 Chinese, 2 English, ... 15 Russian).

#include <array>
#include <string_view>

#include "common/labels.hpp"

namespace quorvel {

enum class MessageLanguage {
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

inline constexpr std::array<MessageLanguage, kLanguageCount> kMessageLanguages = {
    MessageLanguage::Chinese,   MessageLanguage::English,    MessageLanguage::German,
    MessageLanguage::Finnish,   MessageLanguage::Italian,    MessageLanguage::French,
    MessageLanguage::Hungarian, MessageLanguage::Slovenian,  MessageLanguage::Czech,
    MessageLanguage::Japanese,  MessageLanguage::Lithuanian, MessageLanguage::Polish,
    MessageLanguage::Turkish,   MessageLanguage::Ukrainian,  MessageLanguage::Russian,
};

// The language of an interface language index 1..15; any other index gives English.
constexpr MessageLanguage MessageLanguageOf(int languageIndex) {
    if (languageIndex < 1 || languageIndex > kLanguageCount) return MessageLanguage::English;
    return static_cast<MessageLanguage>(languageIndex);
}

// A text in every language, in language order (texts[0] Chinese ... texts[14] Russian).
using LanguageTexts = std::array<std::u16string_view, kLanguageCount>;

constexpr std::u16string_view TextIn(const LanguageTexts& texts, MessageLanguage language) {
    return texts[static_cast<std::size_t>(language) - 1];
}

}  // namespace quorvel
