#pragma once
// Runs each window in the real DialogWidget, shown without a modal loop, and plays the
// scripted user steps on its widgets: clicks, choices from lists, keys typed into fields.
// Nested windows (the about box) take their steps from the same script.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/services/dialog_runner.hpp"
#include "common/dialog/dialog_model.hpp"
#include "offscreen_application.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/templates/dialog_templates.hpp"

// Test failures show Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quorvel::testing {

// One QApplication for the whole test program, shared with the other ui tests.
inline void EnsureApplication() {
    EnsureOffscreenApplication();
}

template <typename Widget>
Widget* WidgetOf(const DialogWidget& dialog, int id) {
    return qobject_cast<Widget*>(dialog.ControlWidget(id));
}

inline QString TextOf(const DialogWidget& dialog, int id) {
    QWidget* widget = dialog.ControlWidget(id);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    return QStringLiteral("<no control %1>").arg(id);
}

inline QString Q(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

class WidgetScriptRunner : public DialogRunner {
  public:
    using Step = std::function<void(DialogWidget&)>;

    void RunModal(DialogModel& model, int templateNumber) override {
        DialogWidget dialog(model, TemplateFor(templateNumber));
        dialog.show();
        QApplication::processEvents();
        shown.push_back({templateNumber, dialog.windowTitle()});
        while (model.IsRunning() && !steps.empty()) {
            Step step = std::move(steps.front());
            steps.pop_front();
            step(dialog);
            QApplication::processEvents();
        }
        if (model.IsRunning()) {  // the script forgot this window: its close box ends it
            ++unscriptedCloses;
            dialog.close();
        }
        stillVisibleAfterEnd += dialog.isVisible() ? 1 : 0;
    }

    // ----- steps -----
    static Step Click(int id) {
        return [id](DialogWidget& d) { WidgetOf<QPushButton>(d, id)->click(); };
    }
    // As a user picks from the open list: the list shows it, then reports it.
    static Step Choose(int id, int index) {
        return [id, index](DialogWidget& d) {
            QComboBox* combo = WidgetOf<QComboBox>(d, id);
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        };
    }
    // Selects the whole field and types the text key by key.
    static Step Type(int id, const QString& text) {
        return [id, text](DialogWidget& d) {
            QLineEdit* edit = WidgetOf<QLineEdit>(d, id);
            edit->setFocus();
            edit->selectAll();
            for (const QChar ch : text) {
                const int key = ch.toUpper().unicode();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(edit, &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(edit, &release);
            }
        };
    }
    static Step Escape() {
        return [](DialogWidget& d) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &press);
        };
    }
    static Step CloseBox() {
        return [](DialogWidget& d) { d.close(); };
    }
    static Step Look(std::function<void(DialogWidget&)> look) { return look; }

    struct Shown {
        int templateNumber;
        QString title;
    };
    std::deque<Step> steps;
    std::vector<Shown> shown;
    int unscriptedCloses = 0;
    int stillVisibleAfterEnd = 0;
};

}  // namespace quorvel::testing
