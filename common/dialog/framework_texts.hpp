#pragma once
// The dialog framework's own messages. They are Chinese whatever the interface language,
// as the cameras' original PC software always showed them.

#include <string>

namespace quorvel {

inline constexpr std::u16string_view kNotAnIntegerText = u"请输入一个整数。";

// "请输入一个 %1 至 %2 之间的整数。"
std::u16string FrameworkRangeText(int min, int max);
// "输入的字符请不要多于 %1 个。"
std::u16string FrameworkTooLongText(int limit);

}  // namespace quorvel
