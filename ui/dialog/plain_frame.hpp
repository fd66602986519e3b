#pragma once
// A frame of a dialog's layout that groups controls but has no title: drawn as a titled
// frame's style sheet draws its border (FrameStyleSheet), to the pixel. A style sheet costs
// every frame a parse, a polish and a look-up of its rules at each event; a layout holds up to
// seventeen such frames, which made up a third of opening the largest editor.

#include <QGroupBox>

namespace quorvel {

// No meta-object of its own: to a screen reader it is the group box it always was.
class PlainFrame final : public QGroupBox {
  public:
    explicit PlainFrame(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
