#pragma once
// The window of "Test e-mail account..." (its layout is template kMailCheckTemplate in
// ui/templates): what the check cannot know, the steps as they are reached, a summary, Cancel
// while it runs and Close when it is done. It follows the check by polling, so the window
// never waits for the network.

#include <memory>
#include <vector>

#include "common/dialog/dialog_model.hpp"
#include "common/services/mail_account_check.hpp"

namespace quorvel {

inline constexpr int kMailCheckTemplate = 300;

// Control ids of the check window.
inline constexpr int kMailCheckLimits = 1200;  // static: the camera's own connection is not tested
inline constexpr int kMailCheckSteps = 1201;   // list: the steps, with the server's replies
inline constexpr int kMailCheckStatus = 1202;  // static: "Checking...", then the summary
inline constexpr int kMailCheckClose = 1203;   // button: Close, once the check has ended
inline constexpr int kMailCheckCancel = 1204;  // button: Cancel, while the check runs
// Escape and the close box cancel a running check and close the window.

class MailCheckWindow : public DialogModel {
  public:
    MailCheckWindow(MessageSink& messages, Language language, std::unique_ptr<MailCheckRun> run);
    ~MailCheckWindow() override;

    bool Poll() override;
    const std::vector<MailCheckStep>& steps() const { return steps_; }
    bool checkEnded() const { return ended_; }

  protected:
    void OnClicked(int id) override;
    void OnOk() override {}
    // Escape or the close box: a check still running is cancelled, and the window closes.
    void OnCancel() override;

  private:
    void Take(const MailCheckStep& step);
    void Finish();

    Language language_;
    std::unique_ptr<MailCheckRun> run_;
    std::vector<MailCheckStep> steps_;
    bool ended_ = false;
};

}  // namespace quorvel
