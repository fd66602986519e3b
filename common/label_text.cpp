// Lookup of a label text in the text tables made from translations/*.po.

#include "common/labels.hpp"
#include "texts/label_keys.hpp"

namespace quorvel {

std::u16string_view LabelText(Label key, Language language) {
    if (language < 1 || language > kLanguageCount) language = Language::English;
    return texts::TextAt(texts::KeyOf(key), language - 1);
}

std::u16string_view LabelKey(Label key) {
    return LabelText(key, Language::English);
}

}  // namespace quorvel
