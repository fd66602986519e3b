// Lookup of the card list's texts in the text tables made from translations/*.po.

#include "common/card_labels.hpp"

#include "texts/card_keys.hpp"

namespace quorvel {

std::u16string_view CardLabelText(CardLabel key, Language language) {
    return texts::TextAt(texts::KeyOf(key), language);
}

}  // namespace quorvel
