#pragma once
// A dark ring around the control that has the keyboard focus. The styles draw their own focus
// mark for a grey window; on the dialogs' blue it all but vanishes (and a default button shows
// none at all), so the dialog draws one that stands out from the blue and from the control.

#include <QWidget>

namespace quorvel {

class FocusRing final : public QWidget {
  public:
    // Follows the focus among the descendants of the parent, drawn on top of them.
    explicit FocusRing(QWidget* parent);

    // Draws the ring again around the focused control, or hides it when that is hidden now.
    void Refresh();
    // The control the ring is drawn around, or nullptr while it is hidden.
    QWidget* target() const { return target_; }

    // The ring's line and how far it stands off the control, in pixels.
    static constexpr int kWidth = 2;
    static constexpr int kGap = 1;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Follow(QWidget* focused);

    QWidget* target_ = nullptr;
};

}  // namespace quorvel
