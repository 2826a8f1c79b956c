#pragma once
// The soft drop shadow under the program picture: its rounded shape blurred by a
// radius, in one colour. Made once per size and colour, never per frame.
//
// Thread: main (any thread would do: it only paints into an image of its own).

#include <QColor>
#include <QImage>
#include <QSize>

namespace qv {

// An image `blurRadius` larger than `picture` on every side; draw it with its
// top-left corner at the picture's top-left moved by -blurRadius (and the offset).
QImage previewShadow(QSize picture, double cornerRadius, int blurRadius, const QColor& colour);

}  // namespace qv
