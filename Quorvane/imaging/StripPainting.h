#pragma once
// Fills kept on the painting thread. Qt's raster engine hands one call's worth
// of spans to its thread pool once there are about a hundred of them (an
// antialiased row makes a few, a row crossing a curve about two for each pixel
// it touches) and waits for the pool; threads composing frames side by side
// then all queue for that one pool. Painted strip by strip, each strip making
// fewer spans than that, a fill never takes the path.
//
// Pure functions over the painter or buffer given; any thread.

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

#include <QColor>
#include <QPainter>

#include <functional>
#include <vector>

namespace qv {

// Whole rows [top, bottom) of a picture.
struct RowStrip {
  int top = 0;
  int bottom = 0;
  friend bool operator==(const RowStrip&, const RowStrip&) = default;
};

// The spans one strip may make at most: under the engine's threshold.
constexpr int spansPerStrip = 90;

// A solid fill of `rect` in strips of at most 24 rows (an antialiased row makes
// at most three spans).
void fillRectInStrips(QPainter& painter, const QRectF& rect, const QColor& colour);

// The rows of a picture `height` rows tall that a rounded rectangle (buffer
// space, radius capped as RoundedShape.h caps it) covers, in strips that each
// make at most `spansPerStrip` spans when it is filled antialiased: tall ones
// along its straight sides, short ones where its corners curve.
std::vector<RowStrip> roundedRectStrips(const Rect& rect, double radius, int height);

// Paints `body` (buffer coordinates, antialiased) onto `target` one strip at a
// time: each strip is a picture of its own rows, so the engine makes spans only
// there.
void paintInStrips(PixelBuffer& target, const std::vector<RowStrip>& strips,
                   const std::function<void(QPainter&)>& body);

}  // namespace qv
