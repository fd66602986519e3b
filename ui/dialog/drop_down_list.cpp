#include "ui/dialog/drop_down_list.hpp"

#include <QTimer>

#include "ui/dialog/drop_down_accessible.hpp"

namespace quorvel {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    InstallDropDownAccessible();
    connect(this, &QComboBox::activated, this, [this] { chosen_ = true; });
}

void DropDownList::showPopup() {
    open_ = true;
    chosen_ = false;
    QComboBox::showPopup();
}

void DropDownList::hidePopup() {
    QComboBox::hidePopup();
    if (!open_) return;
    open_ = false;
    // A choice is reported right after the list closes, so wait for it before deciding.
    QTimer::singleShot(0, this, [this] {
        if (!chosen_) emit dismissed();
    });
}

}  // namespace quorvel
