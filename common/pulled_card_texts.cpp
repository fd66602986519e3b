// The pulled card's message, from the text tables made from translations/*.po.

#include "common/pulled_card_texts.hpp"

#include "common/text_pattern.hpp"
#include "texts/pulled_card_keys.hpp"

namespace quorvel {
namespace {

std::u16string_view TextOf(PulledCardText key, Language language) {
    return texts::TextAt(texts::KeyOf(key), static_cast<int>(language) - 1);
}

}  // namespace

std::u16string PulledCardMessage(std::u16string_view cardName, Language language) {
    return FillPattern(TextOf(PulledCardText::Message, language), {{u"card", cardName}});
}

std::u16string_view PulledCardAdvice(Language language) {
    return TextOf(PulledCardText::Advice, language);
}

}  // namespace quorvel
