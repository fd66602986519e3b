/*
 * Turns the steps of a running check into list lines and a final summary. Each Poll passes the
 * run's new steps through Take, and Finish sets the summary and swaps Cancel for Close. ended_ is
 * the one switch: once it is set, later polls and steps are ignored and no cancel reaches the run.
 */
#include "app/mail_check_window.hpp"

#include <chrono>
#include <string>
#include <utility>

#include "common/mail_check_texts.hpp"

namespace quorvel {
namespace {

constexpr std::chrono::milliseconds kStepPoll{100};

}  // namespace

MailCheckWindow::MailCheckWindow(MessageSink& messages, Language language,
                                 std::unique_ptr<MailCheckRun> run)
    : DialogModel(messages, language), language_(language), run_(std::move(run)) {
    SetTitle(std::u16string(MailCheckTextOf(MailCheckText::Title, language)));
    AddControl(Control{.id = kMailCheckLimits,
                       .text = std::u16string(MailCheckTextOf(MailCheckText::Limits, language))});
    AddControl(Control{.id = kMailCheckSteps, .kind = ControlKind::List});
    AddControl(Control{.id = kMailCheckStatus,
                       .text = std::u16string(MailCheckTextOf(MailCheckText::Running, language))});
    AddControl(Control{.id = kMailCheckCancel,
                       .kind = ControlKind::Button,
                       .text = std::u16string(MailCheckTextOf(MailCheckText::Cancel, language))});
    AddControl(Control{.id = kMailCheckClose,
                       .kind = ControlKind::Button,
                       .text = std::u16string(MailCheckTextOf(MailCheckText::Close, language)),
                       .enabled = false});
    SetDefaultButton(kMailCheckCancel);
    SetPollInterval(kStepPoll);
    // Without a run the window opens already finished, with Close enabled. This has to follow the
    // AddControl calls, because Take and Finish change those controls.
    if (!run_) {
        Take({MailCheckReason::CheckUnavailable, {}});
        Finish();
    }
}

// OnCancel leaves ended_ unset, so a window closed that way during a check cancels the run a
// second time here; Cancel has to bear repetition.
MailCheckWindow::~MailCheckWindow() {
    if (run_ && !ended_) run_->Cancel();
}

bool MailCheckWindow::Poll() {
    if (ended_ || !run_) return false;
    const std::vector<MailCheckStep> arrived = run_->TakeSteps();
    for (const MailCheckStep& step : arrived) Take(step);
    const bool stepEnded = !steps_.empty() && EndsMailCheck(steps_.back().reason);
    if (!stepEnded && run_->Ended()) Take({MailCheckReason::CheckUnavailable, {}});
    if (stepEnded || run_->Ended()) Finish();
    // Finishing changes the status and the buttons, so it counts as a change even when no step
    // arrived.
    return !arrived.empty() || ended_;
}

void MailCheckWindow::Take(const MailCheckStep& step) {
    if (ended_) return;
    steps_.push_back(step);
    Control& list = At(kMailCheckSteps);
    // One step may give several lines, so list rows and steps_ need not match by index.
    for (std::u16string& line : MailCheckStepLines(step, language_)) {
        list.items.push_back(std::move(line));
    }
}

void MailCheckWindow::Finish() {
    ended_ = true;
    const bool passed = !steps_.empty() && PassesMailCheck(steps_.back().reason);
    SetText(kMailCheckStatus,
            std::u16string(MailCheckTextOf(passed ? MailCheckText::Passed : MailCheckText::Failed,
                                           language_)));
    SetEnabled(kMailCheckCancel, false);
    SetEnabled(kMailCheckClose, true);
    SetDefaultButton(kMailCheckClose);
}

void MailCheckWindow::OnClicked(int id) {
    // Only asks the run to stop; the window stays open until a later Poll finds the end and
    // enables Close.
    if (id == kMailCheckCancel && !ended_ && run_) run_->Cancel();
    if (id == kMailCheckClose) End(DialogEnd::Exit);
}

void MailCheckWindow::OnCancel() {
    if (!ended_ && run_) run_->Cancel();
    End(DialogEnd::Exit);
}

}  // namespace quorvel
