/*
 * Fills and lists the "{name}" placeholders of message patterns. Both public functions walk the
 * pattern from left to right and let PlaceholderEnd decide whether one starts at the current
 * position, so they agree on what counts as a placeholder.
 */
#include "common/text_pattern.hpp"

namespace quorvel {
namespace {

// The placeholder starting at position start ("{name}"), or npos when there is none.
std::size_t PlaceholderEnd(std::u16string_view pattern, std::size_t start) {
    // Reads the character unchecked: start must lie inside the pattern.
    if (pattern[start] != u'{') return std::u16string_view::npos;
    const std::size_t end = pattern.find(u'}', start + 1);
    // "{}" has no name and stays ordinary text.
    if (end == std::u16string_view::npos || end == start + 1) return std::u16string_view::npos;
    for (std::size_t i = start + 1; i < end; ++i) {
        const char16_t c = pattern[i];
        const bool nameCharacter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!nameCharacter) return std::u16string_view::npos;
    }
    return end;
}

}  // namespace

std::u16string FillPattern(std::u16string_view pattern,
                           std::initializer_list<PatternValue> values) {
    std::u16string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t end = PlaceholderEnd(pattern, i);
        if (end != std::u16string_view::npos) {
            const std::u16string_view name = pattern.substr(i + 1, end - i - 1);
            const PatternValue* found = nullptr;
            for (const PatternValue& value : values) {
                // No break here: when a name is given twice, the later value wins.
                if (value.first == name) found = &value;
            }
            if (found != nullptr) {
                text += found->second;
                i = end + 1;
                continue;
            }
        }
        // Copies just one character, so a brace that opens nothing does not hide a later
        // placeholder: "{{path}" keeps its first brace and still fills "{path}".
        text.push_back(pattern[i]);
        ++i;
    }
    return text;
}

std::vector<std::u16string> PlaceholdersOf(std::u16string_view pattern) {
    std::vector<std::u16string> names;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t end = PlaceholderEnd(pattern, i);
        if (end == std::u16string_view::npos) continue;
        names.emplace_back(pattern.substr(i + 1, end - i - 1));
        // Stops on the closing brace; the loop's ++i steps past it.
        i = end;
    }
    return names;
}

}  // namespace quorvel
