// The profile messages, from the text tables made from translations/*.po.

#include "profile/profile_texts.hpp"

#include <string>

#include "common/utf.hpp"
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

std::u16string SettingsErrorText(const SettingsError& error, Language language) {
    if (!error.syntax) return FromUtf8(error.text);
    const TomlSyntaxError& syntax = *error.syntax;
    return ProfileMessage(ProfileText::TomlSyntax, language, FromUtf8(std::to_string(syntax.line)),
                          FromUtf8(std::to_string(syntax.column))) +
           u"\n" + FromUtf8(syntax.description);
}

}  // namespace quorvel
