#pragma once
// Profiles name choices, models, languages and countries by their English text.
// Matching ignores ASCII case and surrounding blanks ("Domestic " is written "domestic").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

bool SameName(std::u16string_view a, std::u16string_view b);

// The position of the first option that matches the text.
std::optional<int> FindOption(const std::vector<std::u16string>& options, std::u16string_view text);

// The first options of a list as a profile writes them, each in quotes ("\"Camera\"");
// a long list is shortened.
std::vector<std::string> ListedOptions(const std::vector<std::u16string>& options);

// The text without surrounding blanks, as a profile writes it.
std::u16string TrimmedOption(std::u16string_view text);

}  // namespace quorvel
