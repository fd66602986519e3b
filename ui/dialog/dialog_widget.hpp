#pragma once
// The one Qt dialog of the program: builds the widgets of a dialog template, forwards what the
// user does to the dialog model by control id, and after every event draws all controls again
// from the model with their signals blocked, so that changes the program makes itself never
// count as user edits. The rules live in the model; this class only draws and forwards.

#include <QDialog>
#include <QPalette>
#include <map>
#include <vector>

#include "common/dialog/dialog_model.hpp"
#include "ui/dialog/dialog_template.hpp"
#include "ui/dialog/dialog_units.hpp"
#include "ui/dialog/focus_ring.hpp"
#include "ui/dialog/layout_tree.hpp"
#include "ui/dialog/spoken_names.hpp"

class QKeyEvent;
class QScrollArea;
class QShowEvent;

namespace quorvel {

class DialogWidget : public QDialog {
    Q_OBJECT

  public:
    DialogWidget(quorvel::DialogModel& model, const quorvel::DialogTemplate& layout,
                 QWidget* parent = nullptr);

    // The widget drawn for a control id, or nullptr when the layout has no place for it.
    QWidget* ControlWidget(int id) const;

    // Draws every control from the model again; closes the dialog once the model has ended.
    void Render();
    // Draws the controls only: for a model that is in the middle of a rule (a message it
    // shows), whose focus request and end are not yet due.
    void RenderControls();

    // The scroll area that holds the controls where the screen is too small for the window;
    // nullptr where the window fits.
    QScrollArea* scrollArea() const { return scroll_; }
    // The ring around the focused control.
    const FocusRing& focusRing() const { return *focusRing_; }

    // The height of a desktop's title bar, which the window needs on top of its own height.
    static constexpr int kTitleBarHeight = 26;

  public slots:
    // Escape and the close box.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct ControlWidgetEntry {
        int id;
        QWidget* widget;
    };

    void FitToScreen(QSize size);
    void StartPolling();
    void BuildControls();
    void BuildLayoutTexts();
    QWidget* BuildControl(const Control& control);
    void RenderControl(const Control& control, QWidget* widget);
    static void RenderSpokenText(QWidget* widget, const SpokenText& text);
    void ApplyFocusRequest();
    void EndWhenModelEnded();

    DialogModel& model_;
    const DialogTemplate& layout_;
    LayoutTree tree_;
    DialogUnits units_;  // the dialog's font measured once for all its controls
    QPalette systemPalette_;
    QPalette readOnlyPalette_;
    std::vector<ControlWidgetEntry> widgets_;
    QWidget* content_ = nullptr;  // the controls' parent
    QScrollArea* scroll_ = nullptr;
    FocusRing* focusRing_ = nullptr;
    bool ended_ = false;
};

}  // namespace quorvel

// The program's entry point and tools live outside the namespace.
using quorvel::DialogWidget;
