#pragma once
// A dialog runner for the window-free tests: each window it is asked to run is answered by
// the next scripted user action; a window with no action left is closed by Escape.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/services/dialog_runner.hpp"
#include "common/dialog/dialog_model.hpp"

namespace quorvel::testing {

class ScriptedDialogRunner : public DialogRunner {
  public:
    using Action = std::function<void(DialogModel&)>;

    void RunModal(DialogModel& model, int templateNumber) override {
        shown.push_back({templateNumber, model.title()});
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        while (model.IsRunning()) {
            if (actions.empty()) {
                model.UserCancels();
                break;
            }
            Action action = std::move(actions.front());
            actions.pop_front();
            action(model);
        }
        --depth;
    }

    static Action Click(int id) {
        return [id](DialogModel& m) { m.UserClicks(id); };
    }
    static Action Choose(int id, int index) {
        return [id, index](DialogModel& m) { m.UserChooses(id, index); };
    }
    static Action Cancel() {
        return [](DialogModel& m) { m.UserCancels(); };
    }
    static Action Enter() {
        return [](DialogModel& m) { m.UserPressesEnter(); };
    }

    struct Shown {
        int templateNumber;
        std::u16string title;
    };
    std::deque<Action> actions;
    std::vector<Shown> shown;
    int depth = 0;
    int maxDepth = 0;
};

}  // namespace quorvel::testing
