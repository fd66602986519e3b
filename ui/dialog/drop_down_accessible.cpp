/*
 * Gives accessibility clients an interface for drop-down lists whose value is the current entry
 * and whose one child is the view inside the popup. Texts not handled here, the name among them,
 * come from QAccessibleWidget. The install function hands Qt the factory, and Qt then calls that
 * factory when it needs an interface for a widget.
 */
#include "ui/dialog/drop_down_accessible.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>

#include "ui/dialog/drop_down_list.hpp"

namespace quorvel {

namespace {

class DropDownAccessible final : public QAccessibleWidget {
  public:
    explicit DropDownAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Value:
                return list()->currentText();
            case QAccessible::Accelerator:
                return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
            default:
                return QAccessibleWidget::text(t);
        }
    }

    // The entries, as the open list shows them.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::showMenuAction(),
                QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString& action) override {
        if (action != QAccessibleActionInterface::showMenuAction() &&
            action != QAccessibleActionInterface::pressAction()) {
            return;
        }
        // Both actions toggle the popup. The calls are virtual, so a DropDownList still runs its
        // own overrides, and closing the list here without a choice emits dismissed().
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // The constructor accepts nothing but a QComboBox, so the cast needs no check.
    QComboBox* list() const { return static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* DropDownFactory(const QString& className, QObject* object) {
    // Qt asks with the object's own class name first and then with those of its base classes, so a
    // subclass of DropDownList is matched too. Returning nullptr leaves the object to other
    // factories.
    if (className != QLatin1String(DropDownList::staticMetaObject.className())) return nullptr;
    auto* list = qobject_cast<DropDownList*>(object);
    return list != nullptr ? new DropDownAccessible(list) : nullptr;
}

}  // namespace

void InstallDropDownAccessible() {
    // Every DropDownList constructor comes through here, and the static's initialiser runs on the
    // first call alone.
    static const bool installed = [] {
        QAccessible::installFactory(DropDownFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace quorvel
