#pragma once
// The names of the 15 interface languages, in Language order.

#include <string_view>
#include <vector>

#include "common/language.hpp"

namespace quorvel {

struct LanguageRow {
    std::u16string_view listEntry;  // "Chinese" reads "中文" in one case, see LanguageListEntries
    std::u16string_view language;
    std::string_view code;  // ISO 639-1: "zh", "en", "de" ...
};

const LanguageRow& LanguageOf(Language language);

// The entries of the language list; the first reads "中文" only when the interface
// itself runs in Chinese, "Chinese" otherwise.
std::vector<std::u16string_view> LanguageListEntries(bool interfaceIsChinese);

}  // namespace quorvel
