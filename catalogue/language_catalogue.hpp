#pragma once
// The 15 interface languages. The index is 1-based and equals the position in the
// language list of the main window plus 1; every text table is indexed by it.

#include <string_view>
#include <vector>

namespace quorvel {

inline constexpr int Language::Chinese = 1;
inline constexpr int Language::English = 2;
inline constexpr int Language::German = 3;

struct LanguageRow {
    int index;
    std::u16string_view listEntry;  // "Chinese" reads "中文" in one case, see LanguageListEntries
    std::u16string_view language;
    std::string_view code;  // ISO 639-1: "zh", "en", "de" ...
};

bool IsLanguageNumber(Language language);
const LanguageRow& LanguageOf(Language language);  // out of range: English

// The entries of the language list; the first reads "中文" only when the interface
// itself runs in Chinese, "Chinese" otherwise.
std::vector<std::u16string_view> LanguageListEntries(bool interfaceIsChinese);

}  // namespace quorvel
