/*
 * Compares option texts after trimming spaces and folding A-Z, so that a profile's text leads to a
 * position in an option list. FindOption asks SameName about each option in turn, and SameName
 * trims both sides itself, so callers can pass raw texts.
 */
#include "common/option_matching.hpp"

#include "common/utf.hpp"

namespace quorvel {

namespace {

// Letters outside A-Z stay as they are: "Фото" and "фото" do not match.
char16_t FoldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

constexpr std::size_t kListedOptions = 12;

}  // namespace

std::u16string TrimmedOption(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    // For blanks only, first is npos, and substr would throw on it.
    if (first == std::u16string_view::npos) return {};
    // " Off " gives first 1 and last 3, so 3 characters are kept.
    const auto last = text.find_last_not_of(u' ');
    return std::u16string(text.substr(first, last - first + 1));
}

bool SameName(std::u16string_view a, std::u16string_view b) {
    const std::u16string x = TrimmedOption(a);
    const std::u16string y = TrimmedOption(b);
    // Equal lengths let the loop index y by the positions of x.
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (FoldAscii(x[i]) != FoldAscii(y[i])) return false;
    }
    return true;
}

std::optional<int> FindOption(const std::vector<std::u16string>& options,
                              std::u16string_view text) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (SameName(options[i], text)) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<std::string> ListedOptions(const std::vector<std::u16string>& options) {
    std::vector<std::string> listed;
    for (std::size_t i = 0; i < options.size() && i < kListedOptions; ++i) {
        listed.push_back("\"" + ToUtf8(TrimmedOption(options[i])) + "\"");
    }
    return listed;
}

}  // namespace quorvel
