#include "common/dialog/framework_texts.hpp"

#include <string>

#include "common/utf.hpp"

namespace quorvel {

namespace {

std::u16string Number(int value) {
    return FromUtf8(std::to_string(value));
}

}  // namespace

std::u16string FrameworkRangeText(int min, int max) {
    return u"请输入一个 " + Number(min) + u" 至 " + Number(max) + u" 之间的整数。";
}

std::u16string FrameworkTooLongText(int limit) {
    return u"输入的字符请不要多于 " + Number(limit) + u" 个。";
}

}  // namespace quorvel
