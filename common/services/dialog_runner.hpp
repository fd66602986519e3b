#pragma once
// Runs a window of the program modally: the desktop program shows its dialog, the tests
// script what the user does.

namespace quorvel {

class DialogModel;

class DialogRunner {
  public:
    virtual ~DialogRunner() = default;
    // Shows the model with the layout of its dialog template and returns once the model has
    // ended (or its window was closed in any way).
    virtual void RunModal(DialogModel& model, int templateNumber) = 0;
};

}  // namespace quorvel
