/*
 * Works out the name and the description spoken for a dialog's buttons, fields and lists. Namer
 * makes its passes in a fixed order: base names from the model's settings or from labels nearby,
 * then captions or numbers where shown names clash, then descriptions from texts left over.
 * BaseName records in naming_ the labels it used, and Describe skips those, so it has to come
 * last. LayoutTree answers what lies beside, above or around a control, while the model supplies
 * the texts.
 */
#include "ui/dialog/spoken_names.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialog/dialog_model.hpp"
#include "ui/dialog/layout_tree.hpp"

namespace quorvel {

namespace {

bool IsField(const Control& c) {
    return c.kind == ControlKind::Edit || c.kind == ControlKind::DropDown;
}

// A read-only list is named like a field: by its labels or its frame, never by its entries.
bool NamedLikeAField(const Control& c) {
    return IsField(c) || c.kind == ControlKind::List;
}

bool IsNamed(const Control& c) {
    return NamedLikeAField(c) || c.kind == ControlKind::Button;
}

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\u3000';
}

// Without surrounding blanks ("Domestic " in the phone format list).
std::u16string Trimmed(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return std::u16string(text);
}

// What the window shows of a control: a list shows its current entry.
std::u16string_view Shown(const Control& c) {
    if (c.kind != ControlKind::DropDown) return c.text;
    // A selection outside the items, such as -1 for none, shows as empty text.
    if (c.selection < 0 || c.selection >= static_cast<int>(c.items.size())) return {};
    return c.items[static_cast<std::size_t>(c.selection)];
}

std::u16string Number(int n) {
    const std::string digits = std::to_string(n);
    // The digits and the minus sign are ASCII, so each char widens to the same UTF-16 character.
    return std::u16string(digits.begin(), digits.end());
}

void Append(std::u16string& to, std::u16string_view part) {
    if (part.empty()) return;
    if (!to.empty()) to += u' ';
    to += part;
}

class Namer {
  public:
    Namer(const DialogModel& model, const LayoutTree& tree) : model_(model), tree_(tree) {}

    std::map<int, SpokenText> Texts() {
        std::map<int, SpokenText> texts;
        for (const int id : tree_.readingOrder()) {
            const Control& c = model_.control(id);
            if (IsNamed(c)) texts[id].name = BaseName(c);
        }
        TellApart(texts);
        Describe(texts);
        return texts;
    }

  private:
    const Control* StaticText(int id) const {
        // An id of 0 is how the tree reports a plain frame, which is no control of the model.
        if (id == 0 || !model_.HasControl(id)) return nullptr;
        const Control& c = model_.control(id);
        if (c.kind != ControlKind::Static || !c.visible || Trimmed(c.text).empty()) return nullptr;
        return &c;
    }

    // The label left of a field in its row, with nothing else between them.
    const Control* LabelBeside(int id) const {
        const std::vector<int> row = tree_.RowOf(id);
        auto at = std::find(row.begin(), row.end(), id);
        // Both cases must be ruled out before the step back: the control may be first in its row,
        // or the row may be empty because the tree does not know the id.
        if (at == row.begin() || at == row.end()) return nullptr;
        return StaticText(*(at - 1));
    }

    const Control* LabelAbove(int id) const {
        // These come in the layout's own order, not from left to right, and the first visible text
        // that is not blank wins.
        for (const int above : tree_.Above(id)) {
            if (const Control* label = StaticText(above)) return label;
        }
        return nullptr;
    }

    std::u16string BaseName(const Control& c) {
        if (!NamedLikeAField(c)) return Trimmed(c.text);
        // A name set in the model is final: no position is added, and no label is marked as used,
        // so a text beside this control can still describe the field on its other side.
        if (!c.spokenName.empty()) return c.spokenName;
        std::u16string name;
        for (const int id : c.nameIds) {
            if (!model_.HasControl(id)) continue;
            Append(name, Trimmed(Shown(model_.control(id))));
            naming_.insert(id);
        }
        // Labels nearby are tried only when the model lists no naming controls at all, not when
        // the listed ones yield an empty name.
        if (c.nameIds.empty()) {
            const Control* label = LabelBeside(c.id);
            if (label == nullptr) label = LabelAbove(c.id);
            if (label != nullptr) {
                name = Trimmed(label->text);
                naming_.insert(label->id);
            }
        }
        // A label "Port" with position 2 gives "Port 2"; without any label the name is just "2".
        if (c.namePosition > 0) Append(name, Number(c.namePosition));
        return name;
    }

    std::u16string GroupCaption(int id) const {
        for (const int group : tree_.GroupsAround(id)) {
            std::u16string caption = Trimmed(model_.control(group).text);
            if (!caption.empty()) return caption;
        }
        return {};
    }

    // The controls shown at once, grouped by name, in reading order.
    std::map<std::u16string, std::vector<int>> Alike(const std::map<int, SpokenText>& texts) {
        std::map<std::u16string, std::vector<int>> byName;
        // The map of texts is sorted by id, so the loop follows the reading order instead;
        // TellApart hands out its numbers in that sequence.
        for (const int id : tree_.readingOrder()) {
            const auto text = texts.find(id);
            if (text == texts.end() || !model_.control(id).visible) continue;
            // Controls without a name are not treated as duplicates of one another and get no
            // number.
            if (!text->second.name.empty()) byName[text->second.name].push_back(id);
        }
        std::erase_if(byName, [](const auto& entry) { return entry.second.size() < 2; });
        return byName;
    }

    void TellApart(std::map<int, SpokenText>& texts) {
        std::map<int, std::u16string> base;
        // Two "Port" fields in the groups "Server" and "Proxy" become "Server Port" and "Proxy
        // Port". Alike returns its own copy of the names, so changing texts inside the loop does
        // not disturb it.
        for (const auto& [name, ids] : Alike(texts)) {
            for (const int id : ids) {
                base[id] = name;
                const std::u16string caption = GroupCaption(id);
                if (!caption.empty()) texts[id].name = caption + u' ' + name;
            }
        }
        // Names that still clash get numbers on the base name, without the caption. With two
        // "Port" fields in "Server" and one in "Proxy", the first two end as "Port 1" and "Port
        // 2", and the third stays "Proxy Port".
        for (const auto& [name, ids] : Alike(texts)) {
            int place = 0;
            for (const int id : ids) {
                const auto original = base.find(id);
                const std::u16string& plain = original != base.end() ? original->second : name;
                texts[id].name = plain + u' ' + Number(++place);
            }
        }
    }

    // A text right of a field that names nothing says something about that field.
    void Describe(std::map<int, SpokenText>& texts) const {
        for (const int id : tree_.readingOrder()) {
            const Control* note = StaticText(id);
            // In a row of "Timeout", a field and "seconds", the first text names the field and is
            // skipped here, while the second becomes its description.
            if (note == nullptr || naming_.count(id) != 0) continue;
            const std::vector<int> row = tree_.RowOf(id);
            auto at = std::find(row.begin(), row.end(), id);
            // The last test keeps a plain frame on the left from being looked up in the model.
            if (at == row.begin() || at == row.end() || *(at - 1) == 0) continue;
            const Control& left = model_.control(*(at - 1));
            if (!IsField(left)) continue;
            Append(texts[left.id].description, Trimmed(note->text));
        }
    }

    const DialogModel& model_;
    const LayoutTree& tree_;
    std::set<int> naming_;  // the labels that name a control
};

}  // namespace

std::map<int, SpokenText> SpokenTexts(const DialogModel& model, const LayoutTree& tree) {
    return Namer(model, tree).Texts();
}

}  // namespace quorvel
