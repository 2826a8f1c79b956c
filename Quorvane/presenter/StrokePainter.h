#pragma once
// Draws a stroke canvas: each stroke at its opacity now, the stroke under way
// fully; the laser as a coloured glow with a white core, drawing as a plain
// pen. Only strokes that reach into the given area are drawn. Hard-edged
// drawing (no smoothing, the glow at full strength) makes the shape of a window
// that cannot be see-through.
//
// Thread: the painter's (main for windows, any for images).

#include <QColor>
#include <QRectF>

class QPainter;

namespace qv {

class StrokeCanvas;

// The number of strokes drawn.
int paintStrokes(QPainter& painter, const StrokeCanvas& canvas, const QColor& pen, const QRectF& area,
                 bool hardEdged = false);

}  // namespace qv
