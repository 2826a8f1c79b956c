#pragma once
// A solid fill kept on the painting thread. Qt's raster engine hands a
// translucent fill of more than about a hundred spans (an antialiased row can
// make three, and a clipped fill counts every row it crosses) to its thread pool
// and waits for it; for the thin rules and marks views draw, the hand-off costs
// far more than the fill. Strips a few rows tall never take that path.
//
// Thread: whichever paints.

class QColor;
class QPainter;
class QRectF;

namespace qv {

void stripFill(QPainter& painter, const QRectF& rect, const QColor& colour);

}  // namespace qv
