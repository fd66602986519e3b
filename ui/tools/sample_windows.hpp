#pragma once
// A dialog's window as the program opens it in a sample run, shown, for the tools that look
// at every window.

#include <functional>

#include "common/language.hpp"

namespace quorvel {

class DialogModel;
class DialogWidget;

// Opens the template's window in a sample run of this interface language, shows it and hands
// it with its model to use. False when no model opens the template (said on stderr) or when
// use returns false.
bool ShowSampleWindow(int templateNumber, Language language,
                      const std::function<bool(DialogModel&, DialogWidget&)>& use);

}  // namespace quorvel
