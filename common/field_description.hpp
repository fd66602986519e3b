#pragma once
// One setting of a file kind described for the command line: its name as in the settings
// structs, its kind, its range or options, and how to read and write it. Settings files are
// read, and inspected files printed, through these descriptions only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

enum class FieldKind { Choice, Number, Text };

template <typename Settings>
struct FieldDescription {
    std::string name;
    FieldKind kind = FieldKind::Number;
    int min = 0;  // Number: the inclusive range
    int max = 0;
    int maxLength = 0;  // Text: at most this many UTF-16 code units; 0: no limit of its own
    bool secret = false;
    // Choice: the English option texts, position = stored code. A list may depend on other
    // settings (the operators of the chosen country), which come earlier in the order.
    std::function<std::vector<std::u16string>(const Settings&)> options;
    std::function<int(const Settings&)> getInt;
    std::function<bool(Settings&, int)> setInt;  // false: outside the field's range
    std::function<std::u16string(const Settings&)> getText;
    std::function<bool(Settings&, std::u16string_view)> setText;  // false: cannot hold it
    // Why the field does not apply with the settings as they are (typed connection settings
    // in Auto mode ...); empty when it applies.
    std::function<std::string(const Settings&)> unusedBecause;
    // Text: what the field accepts, for the message when setText refuses.
    std::string textRule;
};

}  // namespace quorvel::cli
