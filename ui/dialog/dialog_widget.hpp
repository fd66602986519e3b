#pragma once
// The one Qt dialog of the program: builds the widgets of a dialog template, forwards what the
// user does to the dialog model by control id, and after every event draws all controls again
// from the model with their signals blocked, so that changes the program makes itself never
// count as user edits. The rules live in the model; this class only draws and forwards.

#include <QDialog>
#include <QPalette>
#include <vector>

#include "common/dialog/dialog_model.hpp"
#include "ui/dialog/dialog_template.hpp"

class QKeyEvent;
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

    void BuildControls();
    void BuildLayoutTexts();
    QWidget* BuildControl(const Control& control);
    void RenderControl(const Control& control, QWidget* widget);
    void ApplyFocusRequest();
    void EndWhenModelEnded();

    DialogModel& model_;
    const DialogTemplate& layout_;
    QPalette systemPalette_;
    QPalette readOnlyPalette_;
    std::vector<ControlWidgetEntry> widgets_;
    bool ended_ = false;
};

}  // namespace quorvel

// The program's entry point and tools live outside the namespace.
using quorvel::DialogWidget;
