#pragma once
// The layouts of every dialog of the program, by dialog template number.

#include <span>

#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

// The layout of a dialog template; an unknown number gives an empty layout (number 0).
const DialogTemplate& TemplateFor(int templateNumber);

// Every template number that has a layout, for the tests and the review tool.
std::span<const int> TemplateNumbers();

}  // namespace quorvel

using quorvel::TemplateFor;
