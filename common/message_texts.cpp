// Lookup of the messages, their explanations and the patterns in the text tables made from
// translations/*.po.

#include "common/message_patterns.hpp"
#include "common/messages.hpp"
#include "texts/detail_keys.hpp"
#include "texts/message_keys.hpp"
#include "texts/pattern_keys.hpp"
#include "texts/sms_detail_keys.hpp"

namespace quorvel {

std::u16string_view MessageText(Message message, Language language) {
    return texts::TextAt(texts::KeyOf(message), language);
}

std::u16string_view MessageDetail(Message message, Language language) {
    // Both editors' gateway messages mean the same thing; one explanation serves both.
    if (message == Message::GatewayErrorDotGeneric) message = Message::GatewayErrorDotKb;
    return texts::TextAt(texts::DetailKeyOf(message), language);
}

std::u16string_view SmsOnlyMessageDetail(Message message, Language language) {
    const int key = texts::SmsDetailKeyOf(message);
    return key < 0 ? MessageDetail(message, language) : texts::TextAt(key, language);
}

std::u16string_view PatternText(MessagePattern pattern, Language language) {
    return texts::TextAt(texts::KeyOf(pattern), language);
}

}  // namespace quorvel
