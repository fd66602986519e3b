// Lookup of the option lists in the text tables made from translations/*.po.

#include "common/options.hpp"
#include "texts/option_keys.hpp"

namespace quorvel {

std::vector<std::u16string_view> OptionTexts(OptionTable table, Language language) {
    const texts::KeyRange keys = texts::KeysOf(table);
    std::vector<std::u16string_view> options;
    for (int key = keys.first; key < keys.first + keys.count; ++key) {
        options.push_back(texts::TextAt(key, language));
    }
    return options;
}

}  // namespace quorvel
