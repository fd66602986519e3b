#include "ui/platform/owner_window.hpp"

#include <QApplication>
#include <algorithm>
#include <vector>

#include "ui/dialog/dialog_widget.hpp"

namespace quorvel {

namespace {

// A window the user can see: not hidden, and no pop-up list or tool tip.
bool Showing(const QWidget* window) {
    return window != nullptr && window->isVisible() &&
           (window->windowType() == Qt::Dialog || window->windowType() == Qt::Window);
}

bool OpensOver(const QWidget* window, const QWidget* under) {
    for (const QWidget* parent = window->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (parent == under) return true;
    }
    return false;
}

// No window is modal or active (the program's windows are minimised, or a test shows one
// without a modal loop): the dialog window showing, or the one opened over the others (the
// about box over the main window). Where two unrelated ones show, no guess is made.
QWidget* DialogInFront(const QList<QWidget*>& windows) {
    std::vector<QWidget*> showing;
    for (QWidget* widget : windows) {
        if (qobject_cast<DialogWidget*>(widget) != nullptr && Showing(widget)) {
            showing.push_back(widget);
        }
    }
    std::vector<QWidget*> inFront;
    for (QWidget* window : showing) {
        if (std::none_of(showing.begin(), showing.end(),
                         [window](const QWidget* other) { return OpensOver(other, window); })) {
            inFront.push_back(window);
        }
    }
    return inFront.size() == 1 ? inFront.front() : nullptr;
}

}  // namespace

QWidget* OwnerAmong(QWidget* modal, QWidget* active, const QList<QWidget*>& windows) {
    if (Showing(modal)) return modal;
    if (Showing(active)) return active;
    return DialogInFront(windows);
}

QWidget* OwnerWindow() {
    return OwnerAmong(QApplication::activeModalWidget(), QApplication::activeWindow(),
                      QApplication::topLevelWidgets());
}

}  // namespace quorvel
