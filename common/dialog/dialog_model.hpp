#pragma once
// The window-free dialog: controls by id, data exchange between controls and values in a
// declared binding order, and the user events. Every editor model and the main window
// derive from it; a front end only draws the controls and forwards what the user did.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialog/control.hpp"
#include "common/language.hpp"
#include "common/messages.hpp"
#include "common/outcome.hpp"

namespace quorvel {

class MessageSink;

// How a dialog ended. Exit covers the Exit button, the Escape key and the close box.
enum class DialogEnd { Running, Exit, Ok };

// Which message a failed range check shows.
enum class RangeStyle {
    Brand,      // "Please enter an integer between %d and %d!" in the program's message box
    Framework,  // the framework's own "请输入一个 %1 至 %2 之间的整数。"
};

struct IntRange {
    int min;
    int max;
    RangeStyle style = RangeStyle::Brand;
};

// An extra check that runs right after its binding is read: it passes, or refuses with the
// message to show and the explanation under it.
using BindingCheck = std::function<Outcome<Done, ExplainedMessage>()>;

class DialogModel {
  public:
    DialogModel(MessageSink& messages, Language messageLanguage);
    DialogModel(const DialogModel&) = delete;
    DialogModel& operator=(const DialogModel&) = delete;
    virtual ~DialogModel() = default;

    // ----- what the front end reads -----
    const std::u16string& title() const { return title_; }
    const std::vector<Control>& controls() const { return controls_; }
    const Control& control(int id) const;
    bool HasControl(int id) const;
    int defaultButton() const { return defaultButton_; }
    DialogEnd end() const { return end_; }
    bool IsRunning() const { return end_ == DialogEnd::Running; }
    // The control that should get the focus, with its whole text selected; taken once.
    std::optional<int> TakeFocusRequest();
    int lastFocusRequest() const { return lastFocus_; }

    // ----- what the user does (the front end calls these, and so do the tests) -----
    // Replaces the whole text of an edit as if typed. Refused (false, no event) where a real
    // control would refuse it: read-only, disabled or hidden, a non-digit in a digits-only
    // field, or more characters than the field's limit.
    bool UserTypes(int id, std::u16string_view text);
    // Picks entry index of a drop-down list; refused when disabled, hidden or out of range.
    bool UserChooses(int id, int index);
    bool UserClicks(int id);
    // A drop-down list opened and closed again without a choice.
    bool UserDismissesList(int id);
    // Enter outside a button: the default button, or the framework's OK command.
    void UserPressesEnter();
    // Escape or the close box.
    void UserCancels();

    // ----- what changes outside the program -----
    // How often the front end calls Poll() while the window is open; zero for never.
    std::chrono::milliseconds pollInterval() const { return pollInterval_; }
    // Looks again at what the window shows from outside the program (the cards mounted).
    // Returns whether a control changed.
    virtual bool Poll() { return false; }

    // ----- data exchange -----
    // Reads every bound control into its value in binding order. The first failing check
    // shows its message, asks for the focus on that control and ends the read: later values
    // keep their contents. Returns whether every binding was read.
    bool ReadControls();
    // Writes every bound value into its control and applies the text limits.
    void ShowValues();

  protected:
    MessageSink& messages() { return messages_; }
    Language messageLanguage() const { return messageLanguage_; }

    // Building the dialog.
    Control& AddControl(Control control);
    Control& At(int id);
    void SetTitle(std::u16string title) { title_ = std::move(title); }
    void SetDefaultButton(int id) { defaultButton_ = id; }
    void BindInt(int id, int& value, std::optional<IntRange> range = std::nullopt);
    void BindText(int id, std::u16string& value, int limit = 0);
    // A text whose value follows every keystroke, whatever the checks of the other fields
    // say: what the field shows is what the model holds (an output folder typed by hand).
    void BindTypedText(int id, std::u16string& value);
    void AddBindingCheck(int id, BindingCheck check);

    // Convenience for the models' rules.
    void SetItems(int id, std::vector<std::u16string> items, int selection);
    int Selection(int id) const { return control(id).selection; }
    void SetSelection(int id, int index);
    void SetReadOnly(int id, bool readOnly) { At(id).readOnly = readOnly; }
    void SetEnabled(int id, bool enabled) { At(id).enabled = enabled; }
    void SetText(int id, std::u16string text) { At(id).text = std::move(text); }
    void SetPlaceholder(int id, std::u16string text) { At(id).placeholder = std::move(text); }
    void NameBy(int id, std::vector<int> labelIds) { At(id).nameIds = std::move(labelIds); }
    void NameAs(int id, std::u16string name) { At(id).spokenName = std::move(name); }

    // Events, called only for what the user did.
    virtual void OnTextChanged(int /*id*/) {}
    virtual void OnSelectionChanged(int /*id*/) {}
    virtual void OnClicked(int /*id*/) {}
    virtual void OnListDismissed(int /*id*/) {}
    // The framework's OK command: a successful read ends the dialog.
    virtual void OnOk();
    // Exit, Escape, the close box.
    virtual void OnCancel();

    void End(DialogEnd how) { end_ = how; }
    void SetPollInterval(std::chrono::milliseconds interval) { pollInterval_ = interval; }
    void RequestFocus(int id);

  private:
    struct Binding {
        int id;
        int* intValue = nullptr;
        std::u16string* textValue = nullptr;
        std::optional<IntRange> range;
        int textLimit = 0;
        std::vector<BindingCheck> checks;
        bool followsTyping = false;
    };

    bool ReadBinding(const Binding& binding);
    void Fail(int id, std::u16string_view text, bool framework, std::u16string_view detail = {});
    Binding* FindBinding(int id);

    MessageSink& messages_;
    Language messageLanguage_;
    std::u16string title_;
    std::vector<Control> controls_;
    std::vector<Binding> bindings_;
    int defaultButton_ = 0;
    DialogEnd end_ = DialogEnd::Running;
    std::optional<int> focusRequest_;
    int lastFocus_ = 0;
    std::chrono::milliseconds pollInterval_{0};
};

// The framework's integer parsing: optional blanks and sign, digits, optional blanks.
std::optional<int> ParseDialogInteger(std::u16string_view text);

}  // namespace quorvel
