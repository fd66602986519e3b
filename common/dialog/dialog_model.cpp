/*
 * Keeps a dialog's controls and carries values between them and the variables bound to them. User
 * events first pass the checks a real control would make, then change the control and call the
 * matching On... handler of the derived model. OK reads the bindings in the order they were made,
 * and the first failure shows a message, requests the focus and leaves the dialog running. Once
 * the dialog has ended, user events are refused or ignored. Bindings hold pointers, so the bound
 * variables must stay alive and in place as long as the bindings are used.
 */
#include "common/dialog/dialog_model.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "common/dialog/framework_texts.hpp"
#include "common/messages.hpp"
#include "common/services/message_sink.hpp"
#include "common/utf.hpp"

namespace quorvel {

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

std::u16string DecimalText(int value) {
    return FromUtf8(std::to_string(value));
}

}  // namespace

// The whole text must be one number: " -12 " gives -12, while "", "-", "- 5" and "12a" give
// nullopt.
std::optional<int> ParseDialogInteger(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    const std::size_t firstDigit = i;
    long long value = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + (text[i] - u'0');
        // Stopping here keeps long digit strings from overflowing the long long. The limit is one
        // above the int maximum because the sign is applied later: 2147483648 must get through for
        // "-2147483648", and without a minus the last range check refuses it.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
        ++i;
    }
    if (i == firstDigit) return std::nullopt;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return std::nullopt;
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

DialogModel::DialogModel(MessageSink& messages, Language messageLanguage)
    : messages_(messages), messageLanguage_(messageLanguage) {}

const Control& DialogModel::control(int id) const {
    for (const Control& c : controls_) {
        if (c.id == id) return c;
    }
    throw std::out_of_range("no control with this id");
}

bool DialogModel::HasControl(int id) const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [id](const Control& c) { return c.id == id; });
}

Control& DialogModel::At(int id) {
    // Shares the lookup with control(), so an unknown id throws std::out_of_range here too.
    return const_cast<Control&>(control(id));
}

// The reference points into the vector, so adding another control can invalidate it; finish with
// it first or look the control up again by id.
Control& DialogModel::AddControl(Control control) {
    controls_.push_back(std::move(control));
    return controls_.back();
}

std::optional<int> DialogModel::TakeFocusRequest() {
    auto request = focusRequest_;
    focusRequest_.reset();
    return request;
}

// TakeFocusRequest clears only the pending request; lastFocus_ keeps the id afterwards.
void DialogModel::RequestFocus(int id) {
    focusRequest_ = id;
    lastFocus_ = id;
}

void DialogModel::BindInt(int id, int& value, std::optional<IntRange> range) {
    bindings_.push_back(Binding{.id = id, .intValue = &value, .range = range});
}

void DialogModel::BindText(int id, std::u16string& value, int limit) {
    bindings_.push_back(Binding{.id = id, .textValue = &value, .textLimit = limit});
}

void DialogModel::BindTypedText(int id, std::u16string& value) {
    bindings_.push_back(Binding{.id = id, .textValue = &value, .followsTyping = true});
}

// The id must be bound already, since a check for an unbound id is dropped. Several checks on one
// binding run in the order added.
void DialogModel::AddBindingCheck(int id, BindingCheck check) {
    if (Binding* binding = FindBinding(id)) binding->checks.push_back(std::move(check));
}

DialogModel::Binding* DialogModel::FindBinding(int id) {
    for (Binding& b : bindings_) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

void DialogModel::SetItems(int id, std::vector<std::u16string> items, int selection) {
    Control& c = At(id);
    c.items = std::move(items);
    // A position outside the new list becomes -1, no selection, whereas SetSelection ignores such
    // a position and keeps the current one.
    c.selection = (selection >= 0 && selection < static_cast<int>(c.items.size())) ? selection : -1;
}

void DialogModel::SetSelection(int id, int index) {
    Control& c = At(id);
    if (index >= 0 && index < static_cast<int>(c.items.size())) c.selection = index;
}

void DialogModel::Fail(int id, std::u16string_view text, bool framework,
                       std::u16string_view detail) {
    messages_.Show(framework ? MessageKind::Framework : MessageKind::Brand, text, detail);
    RequestFocus(id);
}

// The parsed number or text is stored before its range, length and extra checks, so a refused
// value still stays in the bound variable. Only text that is no integer leaves the variable as it
// was.
bool DialogModel::ReadBinding(const Binding& binding) {
    const Control& c = control(binding.id);
    if (binding.intValue != nullptr) {
        const auto parsed = ParseDialogInteger(c.text);
        if (!parsed) {
            Fail(binding.id, FrameworkNotAnIntegerText(messageLanguage_), true);
            return false;
        }
        *binding.intValue = *parsed;
        if (binding.range && (*parsed < binding.range->min || *parsed > binding.range->max)) {
            if (binding.range->style == RangeStyle::Brand) {
                Fail(binding.id,
                     RangeMessage(binding.range->min, binding.range->max, messageLanguage_), false);
            } else {
                Fail(binding.id,
                     FrameworkRangeText(binding.range->min, binding.range->max, messageLanguage_),
                     true);
            }
            return false;
        }
    } else {
        *binding.textValue = c.text;
        if (binding.textLimit > 0 && static_cast<int>(c.text.size()) > binding.textLimit) {
            Fail(binding.id, FrameworkTooLongText(binding.textLimit, messageLanguage_), true);
            return false;
        }
    }
    // These run after the store, so a check can look at the new value and at those of earlier
    // bindings; later bindings still hold their old values.
    for (const BindingCheck& check : binding.checks) {
        if (const auto checked = check(); !checked) {
            Fail(binding.id, checked.failure().text, false, checked.failure().detail);
            return false;
        }
    }
    return true;
}

bool DialogModel::ReadControls() {
    for (const Binding& binding : bindings_) {
        if (!ReadBinding(binding)) return false;
    }
    return true;
}

void DialogModel::ShowValues() {
    for (const Binding& binding : bindings_) {
        Control& c = At(binding.id);
        if (binding.intValue != nullptr) {
            c.text = DecimalText(*binding.intValue);
        } else {
            c.text = *binding.textValue;
            // A binding without a limit leaves the limit set on the control itself in force.
            if (binding.textLimit > 0) c.textLimit = binding.textLimit;
        }
    }
}

bool DialogModel::UserTypes(int id, std::u16string_view text) {
    if (!IsRunning() || !HasControl(id)) return false;
    Control& c = At(id);
    if (c.kind != ControlKind::Edit || c.readOnly || !c.enabled || !c.visible) return false;
    if (c.digitsOnly && !std::all_of(text.begin(), text.end(),
                                     [](char16_t ch) { return ch >= u'0' && ch <= u'9'; })) {
        return false;
    }
    // Text over the limit is still accepted when it is no longer than the present text, so an
    // overlong value set by the program can be shortened step by step: with limit 8 and 12
    // characters present, 10 pass and 13 are refused.
    if (c.textLimit > 0 && static_cast<int>(text.size()) > c.textLimit &&
        text.size() > c.text.size()) {
        return false;
    }
    // Unchanged text counts as accepted but raises no event.
    if (c.text == text) return true;
    c.text = std::u16string(text);
    // Stored before the event, so OnTextChanged already finds the new value in the bound variable.
    if (const Binding* binding = FindBinding(id); binding != nullptr && binding->followsTyping) {
        *binding->textValue = c.text;
    }
    OnTextChanged(id);
    return true;
}

bool DialogModel::UserChooses(int id, int index) {
    if (!IsRunning() || !HasControl(id)) return false;
    Control& c = At(id);
    if (c.kind != ControlKind::DropDown || !c.enabled || !c.visible) return false;
    if (index < 0 || index >= static_cast<int>(c.items.size())) return false;
    // Picking the entry already selected raises the event again, unlike retyping the same text.
    c.selection = index;
    OnSelectionChanged(id);
    return true;
}

bool DialogModel::UserDismissesList(int id) {
    if (!IsRunning() || !HasControl(id)) return false;
    const Control& c = control(id);
    if (c.kind != ControlKind::DropDown || !c.enabled || !c.visible) return false;
    OnListDismissed(id);
    return true;
}

bool DialogModel::UserClicks(int id) {
    if (!IsRunning() || !HasControl(id)) return false;
    const Control& c = control(id);
    if (c.kind != ControlKind::Button || !c.enabled || !c.visible) return false;
    if (id == kIdOk) {
        OnOk();
    } else if (id == kIdCancel) {
        OnCancel();
    } else {
        OnClicked(id);
    }
    return true;
}

// A default button other than OK is clicked, and if it is disabled or hidden nothing happens. With
// no default button, or one that has no control, Enter runs OnOk even if the dialog has no OK
// button.
void DialogModel::UserPressesEnter() {
    if (!IsRunning()) return;
    if (defaultButton_ != 0 && defaultButton_ != kIdOk && HasControl(defaultButton_)) {
        UserClicks(defaultButton_);
        return;
    }
    if (defaultButton_ == kIdOk && HasControl(kIdOk) && !control(kIdOk).enabled) return;
    OnOk();
}

void DialogModel::UserCancels() {
    if (!IsRunning()) return;
    OnCancel();
}

void DialogModel::OnOk() {
    if (ReadControls()) End(DialogEnd::Ok);
}

void DialogModel::OnCancel() {
    End(DialogEnd::Exit);
}

}  // namespace quorvel
