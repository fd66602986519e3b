#pragma once
// How the command line names a camera value that the editor does not allow.

#include <string>

#include "camera/rule_breaks.hpp"

namespace quorvel {

// "intervalValue: 0 is outside 1..60 with the unit "Min"", "latitudeSeconds: 15, but at 90
// degrees the minutes and seconds must be 0".
std::string RuleBreakText(const RuleBreak& value);

}  // namespace quorvel
