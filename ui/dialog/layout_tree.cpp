/*
 * Turns a flat list of rectangles into a tree and a reading order. The constructor collects the
 * boxes, finds the parent of each and then walks the tree once to fill order_, so FindParents has
 * to run before Order. The public queries read the finished tree; RowOf and Above work out the
 * siblings again at each call. Boxes refer to one another by their index in boxes_, with -1 for
 * the top level, so that vector must keep its order once the parents are set.
 */
#include "ui/dialog/layout_tree.hpp"

#include <algorithm>

#include "common/dialog/dialog_model.hpp"

namespace quorvel {

namespace {

long long Area(const DialogRect& r) {
    // Widening one factor before the multiplication keeps the product from overflowing an int.
    return static_cast<long long>(r.width) * r.height;
}

// A centre on the edge counts as held. An inner box at x 3, 5 wide, has the doubled centre 11; an
// outer box from 0 to 5 ends at 10 when doubled, so it does not hold it.
bool HoldsCentreOf(const DialogRect& outer, const DialogRect& inner) {
    const int x2 = 2 * inner.x + inner.width;  // doubled, so that odd sizes stay exact
    const int y2 = 2 * inner.y + inner.height;
    return x2 >= 2 * outer.x && x2 <= 2 * (outer.x + outer.width) && y2 >= 2 * outer.y &&
           y2 <= 2 * (outer.y + outer.height);
}

// Zero when the boxes just touch, and negative by the size of the gap when they lie apart.
int VerticalOverlap(const DialogRect& a, const DialogRect& b) {
    return std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
}

int HorizontalOverlap(const DialogRect& a, const DialogRect& b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
}

// Two boxes share a row when at least half of the lower one's height lies beside the other:
// a button one unit taller than the field beside it, a frame beside a taller block.
bool SameRow(const DialogRect& a, const DialogRect& b) {
    // With heights 14 and 8 at y 10 and 20, the overlap is 4, and 2 * 4 reaches 8, so they share a
    // row. With the second box at y 21 the overlap is 3, and they do not.
    const int overlap = VerticalOverlap(a, b);
    return overlap > 0 && 2 * overlap >= std::min(a.height, b.height);
}

}  // namespace

LayoutTree::LayoutTree(const DialogTemplate& layout, const DialogModel& model) {
    for (const DialogRect& frame : layout.frames) boxes_.push_back({0, frame, true});
    for (const ControlPlace& place : layout.places) {
        if (!model.HasControl(place.id)) continue;
        const bool group = model.control(place.id).kind == ControlKind::GroupBox;
        boxes_.push_back({place.id, place.rect, group});
    }
    FindParents();
    Order(-1);
}

// The parent is the smallest frame that is bigger than the box and holds its centre.
void LayoutTree::FindParents() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        long long best = 0;
        for (std::size_t j = 0; j < boxes_.size(); ++j) {
            const Box& outer = boxes_[j];
            // A parent must be strictly larger than its child. Following parents therefore leads
            // to ever larger boxes and cannot run in a circle, which the recursion in Order and
            // the loop in GroupsAround rely on. Two frames of equal size never hold each other.
            if (i == j || !outer.frame || Area(outer.rect) <= Area(boxes_[i].rect)) continue;
            if (!HoldsCentreOf(outer.rect, boxes_[i].rect)) continue;
            // On equal areas the earlier box stays the parent. Plain frames were added first, so
            // one of them wins over a group box of the same size.
            if (boxes_[i].parent < 0 || Area(outer.rect) < best) {
                boxes_[i].parent = static_cast<int>(j);
                best = Area(outer.rect);
            }
        }
    }
}

std::vector<int> LayoutTree::ChildrenOf(int parent) const {
    std::vector<int> children;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].parent == parent) children.push_back(static_cast<int>(i));
    }
    return children;
}

// Rows top to bottom, each left to right. A row starts at the highest box left and takes
// every box that shares a row with that one.
std::vector<std::vector<int>> LayoutTree::Rows(std::vector<int> boxes) const {
    const auto byTop = [this](int a, int b) {
        const DialogRect& ra = boxes_[static_cast<std::size_t>(a)].rect;
        const DialogRect& rb = boxes_[static_cast<std::size_t>(b)].rect;
        return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
    };
    const auto byLeft = [this](int a, int b) {
        const DialogRect& ra = boxes_[static_cast<std::size_t>(a)].rect;
        const DialogRect& rb = boxes_[static_cast<std::size_t>(b)].rect;
        return ra.x != rb.x ? ra.x < rb.x : ra.y < rb.y;
    };
    std::sort(boxes.begin(), boxes.end(), byTop);
    std::vector<std::vector<int>> rows;
    while (!boxes.empty()) {
        const DialogRect anchor = boxes_[static_cast<std::size_t>(boxes.front())].rect;
        std::vector<int> row;
        std::vector<int> rest;
        // Boxes are compared with the anchor alone: one that lies beside another member of the row
        // but not beside the anchor waits for a later row. The rest keeps its order by top edge,
        // so its front is again the highest box.
        for (const int box : boxes) {
            (SameRow(anchor, boxes_[static_cast<std::size_t>(box)].rect) ? row : rest)
                .push_back(box);
        }
        std::sort(row.begin(), row.end(), byLeft);
        rows.push_back(std::move(row));
        boxes = std::move(rest);
    }
    return rows;
}

void LayoutTree::Order(int parent) {
    for (const std::vector<int>& row : Rows(ChildrenOf(parent))) {
        for (const int box : row) {
            const Box& b = boxes_[static_cast<std::size_t>(box)];
            // A plain frame adds no entry of its own, but its contents are still read at its place
            // in the row.
            if (b.id != 0) order_.push_back(b.id);
            if (b.frame) Order(box);
        }
    }
}

int LayoutTree::IndexOf(int id) const {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> LayoutTree::GroupsAround(int id) const {
    std::vector<int> groups;
    const int index = IndexOf(id);
    if (index < 0) return groups;
    for (int p = boxes_[static_cast<std::size_t>(index)].parent; p >= 0;
         p = boxes_[static_cast<std::size_t>(p)].parent) {
        if (boxes_[static_cast<std::size_t>(p)].id != 0) {
            groups.push_back(boxes_[static_cast<std::size_t>(p)].id);
        }
    }
    return groups;
}

std::vector<int> LayoutTree::RowOf(int id) const {
    const int index = IndexOf(id);
    if (index < 0) return {};
    for (const std::vector<int>& row :
         Rows(ChildrenOf(boxes_[static_cast<std::size_t>(index)].parent))) {
        if (std::find(row.begin(), row.end(), index) == row.end()) continue;
        std::vector<int> ids;
        // A plain frame in the row comes out as 0, so callers must check for it before they look
        // up a control.
        for (const int box : row) ids.push_back(boxes_[static_cast<std::size_t>(box)].id);
        return ids;
    }
    return {};
}

std::vector<int> LayoutTree::Above(int id) const {
    const int index = IndexOf(id);
    if (index < 0) return {};
    const Box& self = boxes_[static_cast<std::size_t>(index)];
    std::vector<int> above;
    int nearest = -1;  // the lowest bottom edge above the control
    for (const int sibling : ChildrenOf(self.parent)) {
        const DialogRect& r = boxes_[static_cast<std::size_t>(sibling)].rect;
        // One unit of overlap is tolerated: for a control at y 20, a box that ends at 21 still
        // counts as above it, one that ends at 22 does not.
        if (sibling == index || r.y + r.height > self.rect.y + 1) continue;
        if (HorizontalOverlap(r, self.rect) <= 0) continue;
        // A lower bottom edge discards what was collected so far. Bottoms at 10, 18 and 18 leave
        // the two boxes that end at 18.
        if (r.y + r.height > nearest) {
            nearest = r.y + r.height;
            above.clear();
        }
        if (r.y + r.height == nearest)
            above.push_back(boxes_[static_cast<std::size_t>(sibling)].id);
    }
    return above;
}

}  // namespace quorvel
