// The about box's texts, from the text tables made from translations/*.po.

#include "common/about_box_texts.hpp"

#include "common/text_pattern.hpp"
#include "texts/about_keys.hpp"

namespace quorvel {

std::u16string AboutBoxTextOf(AboutBoxText key, Language language, std::u16string_view version) {
    return FillPattern(texts::TextAt(texts::KeyOf(key), language), {{u"version", version}});
}

}  // namespace quorvel
