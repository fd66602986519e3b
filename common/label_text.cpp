// Lookup of a label text in the text tables made from translations/*.po.

#include "common/labels.hpp"
#include "texts/label_keys.hpp"

namespace quorvel {

std::u16string_view LabelText(Label key, Language language) {
    return texts::TextAt(texts::KeyOf(key), language);
}

std::u16string_view LabelKey(Label key) {
    return LabelText(key, Language::English);
}

}  // namespace quorvel
