// Lookup of the option lists in the text tables made from translations/*.po.

#include "common/labels.hpp"
#include "common/options.hpp"
#include "texts/option_keys.hpp"

namespace quorvel {

std::vector<std::u16string_view> OptionTexts(OptionTable table, int languageIndex) {
    if (languageIndex < 1 || languageIndex > kLanguageCount) languageIndex = kEnglish;
    const texts::KeyRange keys = texts::KeysOf(table);
    std::vector<std::u16string_view> options;
    for (int key = keys.first; key < keys.first + keys.count; ++key) {
        options.push_back(texts::TextAt(key, languageIndex - 1));
    }
    return options;
}

}  // namespace quorvel
