// Lookup of the card list's texts in the text tables made from translations/*.po.

#include "common/card_labels.hpp"

#include "common/labels.hpp"
#include "texts/card_keys.hpp"

namespace quorvel {

std::u16string_view CardLabelText(CardLabel key, Language language) {
    if (language < 1 || language > kLanguageCount) language = Language::English;
    return texts::TextAt(texts::KeyOf(key), language - 1);
}

}  // namespace quorvel
