// Lookup of the card list's texts in the text tables made from translations/*.po.

#include "common/card_labels.hpp"

#include "common/labels.hpp"
#include "texts/card_keys.hpp"

namespace quorvel {

std::u16string_view CardLabelText(CardLabel key, int languageIndex) {
    if (languageIndex < 1 || languageIndex > kLanguageCount) languageIndex = kEnglish;
    return texts::TextAt(texts::KeyOf(key), languageIndex - 1);
}

}  // namespace quorvel
