// Lookup of a label text in the text tables made from translations/*.po.

#include "common/labels.hpp"
#include "texts/label_keys.hpp"

namespace quorvel {

std::u16string_view LabelText(Label key, int languageIndex) {
    if (languageIndex < 1 || languageIndex > kLanguageCount) languageIndex = kEnglish;
    return texts::TextAt(texts::KeyOf(key), languageIndex - 1);
}

std::u16string_view LabelKey(Label key) {
    return LabelText(key, kEnglish);
}

}  // namespace quorvel
