#pragma once
// Message patterns with named placeholders: "Nothing was read from {path}: {reason}".

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

using PatternValue = std::pair<std::u16string_view, std::u16string_view>;  // name, value

// Replaces each "{name}" of the pattern by its value; a placeholder without a value stays.
// Values are not searched again, so a value holding "{path}" is shown as it is.
std::u16string FillPattern(std::u16string_view pattern, std::initializer_list<PatternValue> values);

// The placeholder names of a pattern in order of appearance, for the tables' tests.
std::vector<std::u16string> PlaceholdersOf(std::u16string_view pattern);

}  // namespace quorvel
