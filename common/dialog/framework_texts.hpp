#pragma once
// The dialog framework's own messages, in the interface language. The Chinese texts are fixed
// word for word (once shown in every language); tests assert them.

#include <string>

#include "common/language.hpp"

namespace quorvel {

// "请输入一个整数。"
std::u16string FrameworkNotAnIntegerText(Language language);
// "请输入一个 {min} 至 {max} 之间的整数。"
std::u16string FrameworkRangeText(int min, int max, Language language);
// "输入的字符请不要多于 {limit} 个。"
std::u16string FrameworkTooLongText(int limit, Language language);

}  // namespace quorvel
