#pragma once
// A dialog template as nested boxes, for the Tab key and for a screen reader: every control
// and every frame lies in the smallest frame or group box around it. The reading order takes
// the boxes row by row, top to bottom and left to right within a row, and reads a frame or
// group box whole, as one item of its row, before going on: "GPRS Setting" and "Sender" stand
// side by side, so every field of the first comes before the second's.

#include <vector>

#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

class DialogModel;

class LayoutTree {
  public:
    // The model tells which places are group boxes; a place the model has no control for is
    // left out.
    LayoutTree(const DialogTemplate& layout, const DialogModel& model);

    // Every control of the layout, in reading order; a group box comes before its contents.
    const std::vector<int>& readingOrder() const { return order_; }

    // The group boxes around a control, innermost first (plain frames are no controls).
    std::vector<int> GroupsAround(int id) const;

    // The controls in the same frame and row as this one, left to right, it included.
    std::vector<int> RowOf(int id) const;

    // The controls in the same frame just above this one that overlap it sideways.
    std::vector<int> Above(int id) const;

  private:
    struct Box {
        int id;  // 0 for a plain frame
        DialogRect rect;
        bool frame;       // a group box or a plain frame: it may hold other boxes
        int parent = -1;  // index of the box around it
    };

    void FindParents();
    void Order(int parent);
    std::vector<int> ChildrenOf(int parent) const;
    std::vector<std::vector<int>> Rows(std::vector<int> boxes) const;
    int IndexOf(int id) const;

    std::vector<Box> boxes_;
    std::vector<int> order_;
};

}  // namespace quorvel
