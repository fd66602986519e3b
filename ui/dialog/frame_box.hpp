#pragma once
// A frame of a dialog, with or without a title: a light rounded line that stands out on the
// blue (a style's own frame is drawn for a grey window and all but vanishes there), the line
// running through the title, which is white like a static text. It draws itself with the
// very painting calls of the style sheet that first gave frames this look, to the pixel; a
// style sheet per frame cost a parse, a polish and rule look-ups at every event, a third of
// opening the largest editor. The program's languages all read left to right.

#include <QGroupBox>

namespace quorvel {

// No meta-object of its own: to a screen reader it is the group box it always was.
class FrameBox final : public QGroupBox {
  public:
    explicit FrameBox(QWidget* parent = nullptr);

    // The width the title needs, as the style sheet measured it.
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A titled frame's line starts lower, so that it runs through the middle of the title.
    int LineTop() const;
};

}  // namespace quorvel
