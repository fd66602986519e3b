/*
 * Builds the framework's messages by fetching the pattern for the language from the text tables
 * and filling in the numbers as decimal digits.
 */
#include "common/dialog/framework_texts.hpp"

#include <string>

#include "common/text_pattern.hpp"
#include "common/utf.hpp"
#include "texts/framework_keys.hpp"

namespace quorvel {

namespace {

std::u16string_view TextOf(FrameworkText key, Language language) {
    return texts::TextAt(texts::KeyOf(key), language);
}

std::u16string Number(int value) {
    return FromUtf8(std::to_string(value));
}

}  // namespace

std::u16string FrameworkNotAnIntegerText(Language language) {
    return std::u16string(TextOf(FrameworkText::NotAnInteger, language));
}

std::u16string FrameworkRangeText(int min, int max, Language language) {
    // The numbers are passed by name, matching {min} and {max} in the pattern, so these names must
    // agree with every translation.
    return FillPattern(TextOf(FrameworkText::Range, language),
                       {{u"min", Number(min)}, {u"max", Number(max)}});
}

std::u16string FrameworkTooLongText(int limit, Language language) {
    return FillPattern(TextOf(FrameworkText::TooLong, language), {{u"limit", Number(limit)}});
}

}  // namespace quorvel
