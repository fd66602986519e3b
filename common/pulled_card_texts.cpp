// The pulled card's message, from the text tables made from translations/*.po.

#include "common/pulled_card_texts.hpp"

#include "common/text_pattern.hpp"
#include "texts/pulled_card_keys.hpp"

namespace quorvel {
std::u16string PulledCardMessage(std::u16string_view cardName, Language language) {
    return FillPattern(texts::TextAt(texts::KeyOf(PulledCardText::Message), language),
                       {{u"card", cardName}});
}

std::u16string_view PulledCardAdvice(Language language) {
    return texts::TextAt(texts::KeyOf(PulledCardText::Advice), language);
}

}  // namespace quorvel
