#pragma once
// Converts the dialog units of a template into pixels for one font.

#include <QFont>
#include <QRect>
#include <QSize>

#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    // Edges are rounded one by one, so rectangles that touch in units touch in pixels too.
    QRect ToPixels(const DialogRect& rect) const;
    QSize ToPixels(int width, int height) const;

    double baseWidth() const { return baseWidth_; }
    double baseHeight() const { return baseHeight_; }

  private:
    int X(int units) const;
    int Y(int units) const;

    double baseWidth_;   // average width of the Latin letters, in pixels
    double baseHeight_;  // line height, in pixels
};

}  // namespace quorvel
