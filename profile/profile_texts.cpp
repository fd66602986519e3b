// The profile messages, from the text tables made from translations/*.po.

#include "profile/profile_texts.hpp"

#include <string>

#include "common/labels.hpp"
#include "texts/profile_keys.hpp"

namespace quorvel {

std::u16string ProfileMessage(ProfileText text, Language language, std::u16string_view value,
                              std::u16string_view second) {
    std::u16string result(texts::TextAt(texts::KeyOf(text), language));
    if (const auto at = result.find(u"%2"); at != std::u16string::npos) {
        result.replace(at, 2, second);
    }
    if (const auto at = result.find(u"%1"); at != std::u16string::npos) {
        result.replace(at, 2, value);
    }
    return result;
}

}  // namespace quorvel
