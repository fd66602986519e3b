#pragma once
// Runs a dialog model modally in the program's one Qt dialog.

#include "common/services/dialog_runner.hpp"

namespace quorvel {

class WidgetDialogRunner final : public DialogRunner {
  public:
    void RunModal(DialogModel& model, int templateNumber) override;
};

}  // namespace quorvel
